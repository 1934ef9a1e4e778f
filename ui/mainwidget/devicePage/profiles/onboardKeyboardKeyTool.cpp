#include "widgets/styleSheetColours.h"
#include "ui/mainwidget/devicePage/profiles/onboardKeyboardKeyTool.h"

#include <QLabel>
#include <QVBoxLayout>

onboardKeyboardKeyTool::onboardKeyboardKeyTool(QWidget *parent)
    : QWidget(parent), m_label(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label->setFixedSize(180, 60);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setStyleSheet(styleSheetColours::normalise(QStringLiteral("color: rgb(245, 245, 245); font: 75 12pt \"Microsoft YaHei\";")));
    layout->addWidget(m_label);
}

void onboardKeyboardKeyTool::setTipStyleSheet(const QString &styleSheet)
{
    m_label->setStyleSheet(styleSheetColours::normalise(styleSheet));
}

void onboardKeyboardKeyTool::setText(const QString &text)
{
    m_label->setText(text);
}

/*
 * A widget that holds one centred 170 x 60 label and shows the text it is given; every style sheet
 * it receives, its default included, goes through styleSheetColours::normalise before the label
 * takes it.
 */
#include "widgets/styleSheetColours.h"
#include "ui/mainwidget/devicePage/keyboardKeyTool.h"

#include <QLabel>
#include <QVBoxLayout>

keyboardKeyTool::keyboardKeyTool(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    m_label->setFixedSize(170, 60);
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The default look stays until setTextStyleSheet replaces the whole sheet.
    m_label->setStyleSheet(styleSheetColours::normalise(QString::fromUtf8("color: rgb(245, 245, 245); font: bold 14pt \"\u5fae\u8f6f\u96c5\u9ed1\";")));
}

void keyboardKeyTool::setTextStyleSheet(const QString &styleSheet)
{
    m_label->setStyleSheet(styleSheetColours::normalise(styleSheet));
}

void keyboardKeyTool::setText(const QString &text)
{
    m_label->setText(text);
}

QString keyboardKeyTool::text() const
{
    return m_label->text();
}

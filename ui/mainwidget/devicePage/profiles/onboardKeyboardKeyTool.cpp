/*
 * Shows a key cap's function as plain centred text in one label that is 180 by 60 pixels by
 * default. The caller may replace the label's style, and fitText widens the label, wrapping the
 * text if needed, to fit it.
 */
#include "widgets/styleSheetColours.h"
#include "ui/mainwidget/devicePage/profiles/onboardKeyboardKeyTool.h"

#include <QFontMetrics>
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
    m_label->setStyleSheet(styleSheetColours::normalise(QStringLiteral("color: rgb(245, 245, 245); font: bold 12pt \"Microsoft YaHei\";")));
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

void onboardKeyboardKeyTool::fitText(int widest)
{
    // Room for the text to breathe inside the label's edges.
    constexpr int side = 12;
    constexpr int ends = 8;
    // Polishing applies the style sheet's font first, so the measurement uses the font the label
    // will draw with.
    m_label->ensurePolished();
    const QFontMetrics fm(m_label->font());
    const QString text = m_label->text();
    QSize needed = fm.size(0, text);
    // With widest 300, a 250-pixel line fits in 262 and stays one line; a 400-pixel line wraps
    // inside 288 pixels, and the tall rectangle lets boundingRect report every wrapped line.
    const bool wrap = needed.width() + side > widest;
    if (wrap)
        needed = fm.boundingRect(QRect(0, 0, widest - side, 100000), Qt::TextWordWrap, text).size();
    m_label->setWordWrap(wrap);
    // The label is never smaller than 180 by 60; when widest is below 180, the 180 still wins.
    m_label->setFixedSize(qMax(180, qMin(widest, needed.width() + side)), qMax(60, needed.height() + ends));
}

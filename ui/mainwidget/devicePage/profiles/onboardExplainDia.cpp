/*
 * Builds a fixed-size help panel from four titled sections stacked inside one background frame:
 * App mode, the on-board editor, the default layer and the FN1 layer. The constructor creates the
 * background frame first because addSection parents every section to it. It then adjusts single
 * children of the returned sections. applyTheme styles everything through one sheet set on that
 * frame, which reaches each descendant label and frame by object name.
 */
#include "ui/mainwidget/devicePage/profiles/onboardExplainDia.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

onboardExplainDia::onboardExplainDia(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("onboardExplainDia"));
    setWindowTitle(QStringLiteral("onboardExplainDia"));
    // The outer layout keeps Qt's default side and bottom margins and only narrows the top to 7
    // pixels.
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(6);
    QMargins margins = outer->contentsMargins();
    margins.setTop(7);
    outer->setContentsMargins(margins);
    m_frameBg = new QFrame(this);
    m_frameBg->setObjectName(QStringLiteral("frame_Bg"));
    m_frameBg->setFrameShape(QFrame::StyledPanel);
    m_frameBg->setFrameShadow(QFrame::Raised);
    outer->addWidget(m_frameBg);
    auto *sections = new QVBoxLayout(m_frameBg);
    sections->setSpacing(6);
    sections->setContentsMargins(0, 0, 0, 0);

    QFrame *app = addSection(sections, QStringLiteral("frame"), tr("APP mode:"), 0,
                             {tr("<html><head/><body><p>In app mode, the function of button customization can only be "
                                 "used when the app is opened. The customized content can only be saved on the "
                                 "computer, and it does not support downloading to the keyboard.</p></body></html>")},
                             6);
    // The header label is created before the body labels, so the last QLabel under this section is
    // its one body paragraph, which gets room here for its wrapped lines.
    app->findChildren<QLabel *>().last()->setMinimumHeight(90);
    addSection(sections, QStringLiteral("frame_2"), tr("Onboard Editor:"), 0,
               {tr("In onboard editing mode, the interactive light effect is invalid."),
                tr("<html><head/><body><p>The key can be downloaded and saved to the keyboard according to the "
                   "customized content. The board can be divided into two layers, the default layer and the FN1 "
                   "layer.</p></body></html>")},
               6);
    // The two layer sections pass a header indent of 8, which also makes addSection align their
    // paragraphs to the top left.
    QFrame *defaultLayer =
        addSection(sections, QStringLiteral("frame_4"), tr("Default layer:"), 8,
                   {tr("<html><head/><body><p>Press the key directly to send the code.</p></body></html>")}, 6);
    // QLabel derives from QFrame, so the recursive search ends on the body's label rather than on
    // the body frame, and it is that label which is capped at 45 pixels.
    defaultLayer->findChildren<QFrame *>().last()->setMaximumHeight(45);
    addSection(sections, QStringLiteral("frame_3"), tr("FN1 layer:"), 8,
               {tr("1.Select a key and set it to FN1."),
                tr("<html><head/><body><p>2.Send the code by combining with the custom FN1 key.</p></body></html>")},
               0);
    // The wrapped paragraphs take their heights from this fixed 430-pixel width.
    setFixedSize(430, 470);
    applyTheme();
}

// Adds one section to the given layout: a header row at most 25 pixels high, whose label a stretch
// pushes left, over a body frame with one word-wrapped label per text in bodies, spaced
// bodySpacing apart. The object name is what applyTheme's sheet matches, so only sections named
// frame or frame_3 get a bottom border.
QFrame *onboardExplainDia::addSection(QVBoxLayout *into, const QString &name, const QString &header, int headerLeft,
                                      const QStringList &bodies, int bodySpacing)
{
    auto *section = new QFrame(m_frameBg);
    section->setObjectName(name);
    section->setFrameShape(QFrame::StyledPanel);
    section->setFrameShadow(QFrame::Raised);
    auto *column = new QVBoxLayout(section);
    column->setSpacing(0);
    QMargins margins = column->contentsMargins();
    // Top and bottom margins are zeroed so the header sits directly on the body, while the side
    // margins stay the layout's defaults.
    column->setContentsMargins(margins.left(), 0, margins.right(), 0);

    auto *headerFrame = new QFrame(section);
    headerFrame->setMaximumHeight(25);
    auto *headerRow = new QHBoxLayout(headerFrame);
    margins = headerRow->contentsMargins();
    headerRow->setContentsMargins(headerLeft, 0, margins.right(), 0);
    headerRow->addWidget(new QLabel(header, headerFrame));
    headerRow->addStretch();
    column->addWidget(headerFrame);

    auto *body = new QFrame(section);
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setSpacing(bodySpacing);
    margins = bodyColumn->contentsMargins();
    bodyColumn->setContentsMargins(margins.left(), 0, margins.right(), 0);
    for (const QString &text : bodies) {
        auto *label = new QLabel(text, body);
        label->setWordWrap(true);
        if (headerLeft > 0)
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        bodyColumn->addWidget(label);
    }
    column->addWidget(body);
    into->addWidget(section);
    return section;
}

void onboardExplainDia::applyTheme()
{
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    // The %3 colour fills both bottom-border rules, and because the one sheet sits on the
    // background frame it restyles every section at once.
    m_frameBg->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QLabel{ color: rgb(%1); font: bold 10pt \"%2\"; }"
                                            "QFrame#frame{ border: none; border-bottom: 1px solid rgb(%3); }"
                                            "QFrame#frame_3{ border: none; border-bottom: 1px solid rgb(%3); }")
                                 .arg(theme.TextCheckedColor, theme.TextFont, theme.DeviceBorderColor)));
}

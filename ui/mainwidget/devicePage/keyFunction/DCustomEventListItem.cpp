/*
 * One row of the assigned-key list. setKeyFunction reads the stored item's key code and caption,
 * cuts the caption to captionWidth pixels (with the full caption as tooltip when cut), and sets
 * the function text from functionText. functionText and its helpers are static: they turn the
 * item's kind and value into a translated phrase, a key through the key-name map and a combination
 * into modifier names joined with '+'. applyTheme builds the sheets, and changeEvent runs it again
 * when the layout direction changes, since the right frame's outer border side depends on it. A
 * mouse press emits the row's key code and caption.
 */
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListItem.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "config/fixedText.h"
#include "device/KeyOperateType.h"
#include "widgets/CaptionElide.h"
#include "widgets/LayoutMirror.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

DCustomEventListItem::DCustomEventListItem(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DCustomEventListItem"));
    resize(365, 40);
    auto *row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    row->setContentsMargins(3, 3, 3, 3);

    m_frameLeft = new QFrame(this);
    m_frameLeft->setObjectName(QStringLiteral("frame_Left"));
    m_frameLeft->setFrameShape(QFrame::StyledPanel);
    m_frameLeft->setFrameShadow(QFrame::Raised);
    m_frameLeft->setFixedWidth(60);
    auto *left = new QHBoxLayout(m_frameLeft);
    left->setObjectName(QStringLiteral("horizontalLayout_2"));
    left->setSpacing(0);
    left->setContentsMargins(3, 0, 5, 0);
    m_labelKey = new QLabel(m_frameLeft);
    m_labelKey->setObjectName(QStringLiteral("label_Key"));
    m_labelKey->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    left->addWidget(m_labelKey);
    // The frame's border and margins leave the label less than the width a
    // caption is shortened to: what is still wider is cut short again as
    // drawn, the whole caption in the tip.
    CaptionElide::attach(m_labelKey);

    m_frameRight = new QFrame(this);
    m_frameRight->setObjectName(QStringLiteral("frame_Right"));
    m_frameRight->setFrameShape(QFrame::StyledPanel);
    m_frameRight->setFrameShadow(QFrame::Raised);
    auto *right = new QHBoxLayout(m_frameRight);
    right->setObjectName(QStringLiteral("horizontalLayout_3"));
    right->setContentsMargins(5, 0, 0, 0);
    m_labelCustomEvent = new QLabel(m_frameRight);
    m_labelCustomEvent->setObjectName(QStringLiteral("label_CustomEvent"));
    right->addWidget(m_labelCustomEvent);

    row->addWidget(m_frameLeft);
    row->addWidget(m_frameRight);
    // Right to left the row is its mirror image: the key's frame at the
    // right, its caption against the row's outer edge, the function text
    // against the key's frame. The captions are as wide as their texts and
    // the layouts set them at their leading ends: a label draws a text that
    // reads left to right (a key's name) at its left whatever the window's
    // direction.
    left->addStretch();
    right->addStretch();
    LayoutMirror::keep(left);
    LayoutMirror::keep(right);

    setWindowTitle(tr("Form"));
    m_labelKey->setText(tr("Context Menu"));
    // The placeholder stays when functionText gives a null text.
    m_labelCustomEvent->setText(QStringLiteral("A"));
    applyTheme();
}

void DCustomEventListItem::applyTheme()
{
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    m_frameLeft->setStyleSheet(styleSheetColours::normalise(
        QStringLiteral("QFrame#frame_Left{border:1px solid rgb(%1);}").arg(theme.TextCheckedColor)));
    m_labelKey->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QLabel#label_Key{color:rgb(%1);font:bold 10pt \"%2\";}")
                                  .arg(theme.TextCheckedColor, theme.TextFont)));
    m_labelCustomEvent->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QLabel#label_CustomEvent{color:rgb(%1);font:bold 10pt \"%2\";}")
                                          .arg(theme.TextDefaultColor, theme.TextFont)));
    // The row's outer end: a sheet's sides stay where they are written.
    const QString outer = LayoutMirror::side(m_frameRight, Qt::RightEdge);
    // The right frame has no border on the side facing the key's frame; top, bottom and the outer
    // side take the default text colour, and the checked colour on hover.
    m_frameRight->setStyleSheet(styleSheetColours::normalise(
        QStringLiteral("QFrame#frame_Right{border:none;border-top:1px solid rgb(%1);border-bottom:1px solid rgb(%1);"
                       "border-%3:1px solid rgb(%1);}"
                       "QFrame#frame_Right:hover{border-top:1px solid rgb(%2);border-bottom:1px solid rgb(%2);"
                       "border-%3:1px solid rgb(%2);}")
            .arg(theme.TextDefaultColor, theme.TextCheckedColor, outer)));
}

void DCustomEventListItem::changeEvent(QEvent *event)
{
    // The outer side is worked out once per applyTheme, so a direction change needs a new sheet.
    if (event->type() == QEvent::LayoutDirectionChange)
        applyTheme();
    QWidget::changeEvent(event);
}

void DCustomEventListItem::setKeyFunction(const customKeyInfo &info, const QMap<int, QString> &keyNames)
{
    // A key code that is not a number reads as 0.
    m_keyDec = fixedTextRead(info.keyCode).toInt();
    m_keyCharacter = fixedTextRead(info.keyChar);
    m_customKeyInfo = info;
    m_keyNameMap = keyNames;
    // Reset here because getElidedText only ever sets the flag; a row refilled after a long
    // caption would otherwise keep it.
    m_isElided = false;

    // Measured in the font the caption is drawn in: its sheet's, which the
    // label takes only once polished.
    m_labelKey->ensurePolished();
    // The test is strict: a caption exactly 54 px wide still goes through elidedText and counts as
    // shortened.
    m_labelKey->setText(getElidedText(m_labelKey->font(), m_keyCharacter, captionWidth));
    if (m_isElided)
        m_labelKey->setToolTip(m_keyCharacter);

    const QString text = functionText(info, keyNames, m_profileName);
    // A null text keeps the previous one, "A" on the first fill.
    if (!text.isNull())
        m_labelCustomEvent->setText(text);
}

QString DCustomEventListItem::getElidedText(const QFont &font, const QString &text, int maxWidth)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) < maxWidth)
        return text;
    m_isElided = true;
    return metrics.elidedText(text, Qt::ElideRight, maxWidth);
}

QString DCustomEventListItem::functionText(const customKeyInfo &info, const QMap<int, QString> &keyNames,
                                           const QString &profileName)
{
    bool kindOk = false;
    // A kind that is not a number gives a null text, so the row keeps its placeholder.
    const int kind = fixedTextRead(info.operateType).toInt(&kindOk);
    const QString value = fixedTextRead(info.Value);
    if (!kindOk)
        return QString();
    switch (kind) {
    case OperateRemapKey: {
        bool ok = false;
        const int usage = value.toInt(&ok);
        // A value that does not parse or a usage missing from the map gives a null text.
        return ok && keyNames.contains(usage) ? keyNames.value(usage) : QString();
    }
    case OperateMacro:
        // A mode that is not a number reads as 0 and has no text, leaving just "Macro:".
        return tr("Macro:") + playModeText(fixedTextRead(info.mode).toInt());
    case OperateCombinationKey: {
        const QStringList parts = value.split(QLatin1Char(','));
        bool modifiersOk = false;
        bool usageOk = false;
        // Both numbers are parsed only when the value splits into exactly two parts. Example:
        // "5,4" gives modifiers 5, bits 0 and 2, so "L_CTRL+L_ALT", then the name of usage 4 if
        // the map lists it.
        const int modifiers = parts.size() == 2 ? parts.at(0).toInt(&modifiersOk) : -1;
        const int usage = parts.size() == 2 ? parts.at(1).toInt(&usageOk) : -1;
        // Only the form the combination page writes: a modifier byte and a usage.
        if (!modifiersOk || !usageOk || modifiers < 0 || modifiers > 255)
            return QString(QLatin1String(""));
        QStringList names;
        for (int bit = 0; bit < 8; ++bit) {
            if (modifiers & (1 << bit))
                names << modifierName(bit);
        }
        // An unlisted usage leaves the modifiers alone; with no modifier bits either the result is
        // an empty text.
        if (keyNames.contains(usage))
            names << keyNames.value(usage);
        return names.join(QLatin1Char('+'));
    }
    case OperateMultimedia:
        // A value that is not a number reads as 0 here and in the next cases, and so shows as the
        // first entry.
        return multimediaText(value.toInt());
    case OperateMouse:
        return mouseFunctionText(value.toInt());
    case OperateDisable:
        return tr("Disable");
    case OperateText:
    case OperateOpenApp:
        // For these two kinds the stored value is shown as it is.
        return value;
    case OperateSwitchProfile:
        // The name comes from setProfileName, not from the item; it is empty until that is called.
        return tr("Profile:") + profileName;
    case OperateShortcuts:
        return shortcutText(value.toInt());
    default:
        return QString();
    }
}

QString DCustomEventListItem::playModeText(int mode)
{
    switch (mode) {
    case 1: return tr("Play once");
    case 2: return tr("Play multiple times");
    case 3: return tr("Continous playback on/off");
    case 4: return tr("Play while assigned key is pressed");
    // A mode outside 1 to 4 gives an empty, not null, text.
    default: return QString(QLatin1String(""));
    }
}

QString DCustomEventListItem::multimediaText(int value)
{
    switch (value) {
    case 0: return tr("Volume Up");
    case 1: return tr("Volume Down");
    case 2: return tr("Mute");
    case 3: return tr("Play/Pause");
    case 4: return tr("Next track");
    case 5: return tr("Prev track");
    case 6: return tr("Stop");
    // Values without a case, 7 among them, give an empty text.
    case 8: return tr("Player");
    case 9: return tr("Calculator");
    case 10: return tr("Computer");
    case 11: return tr("Browser");
    case 12: return tr("Email");
    default: return QString(QLatin1String(""));
    }
}

QString DCustomEventListItem::mouseFunctionText(int value)
{
    switch (value) {
    case 0: return tr("Mouse Left");
    case 1: return tr("Mouse Center");
    case 2: return tr("Mouse Right");
    case 3: return tr("Wheel Up");
    case 4: return tr("Wheel Down");
    case 5: return tr("Mouse left side key-Go");
    case 6: return tr("Mouse left side key-Back");
    default: return QString(QLatin1String(""));
    }
}

QString DCustomEventListItem::shortcutText(int value)
{
    switch (value) {
    case 0: return tr("Close window");
    // Values without a case, 1 among them, give an empty text.
    case 2: return tr("Show desktop");
    case 3: return tr("Open my computer");
    case 4: return tr("Lock computer");
    case 5: return tr("Copy");
    case 6: return tr("Cut");
    case 7: return tr("Stick");
    case 8: return tr("Find");
    case 9: return tr("New");
    case 10: return tr("Print");
    case 11: return tr("Save");
    default: return QString(QLatin1String(""));
    }
}

// Shown as they stand in every language.
QString DCustomEventListItem::modifierName(int bit)
{
    static const char *const names[] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN", "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};
    // A bit outside 0 to 7 gives a null text.
    return bit >= 0 && bit < 8 ? QLatin1String(names[bit]) : QString();
}

void DCustomEventListItem::mousePressEvent(QMouseEvent *event)
{
    // Accepted for any button, so the press stops here rather than reaching the parent.
    event->accept();
    emit sigCustomEventItemMouseClicked(m_keyDec, m_keyCharacter);
}

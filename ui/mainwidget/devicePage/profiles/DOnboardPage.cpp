/*
 * Builds the on-board soft keyboard as a fixed-size widget of clickable caps read from a per-model
 * layout resource. Each cap is kept by key code in a map and in a list, and its printed caption in
 * a second map. Theme colours are applied to the frame and every cap on construction and after
 * each load. Clicks select one cap at a time and are passed on as signals carrying the key code
 * and character, with the Fn cap and some pad keys held back. Hovering a cap shows a tooltip
 * bubble, which is deleted again on leave, on a move and on reload.
 */
#include "ui/mainwidget/devicePage/profiles/DOnboardPage.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyLayoutReader.h"
#include "ui/mainwidget/devicePage/profiles/onboardKeyItems.h"
#include "ui/mainwidget/devicePage/profiles/onboardKeyboardKeyTool.h"
#include "widgets/ArrowWidget.h"
#include "widgets/KeyGridFocus.h"

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

namespace {

// Key code of the Fn cap, which a click or right-click never selects or reports.
const int kFnKey = -10;


} // namespace

DOnboardPage::DOnboardPage(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("DOnboardPage"));
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frameBg = new QFrame(this);
    m_frameBg->setObjectName(QStringLiteral("frame_bg"));
    m_frameBg->setFrameShape(QFrame::StyledPanel);
    m_frameBg->setFrameShadow(QFrame::Raised);
    auto *inner = new QHBoxLayout(m_frameBg);
    inner->setSpacing(2);
    inner->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_frameBg);

    setFocusPolicy(Qt::StrongFocus);
    // The focus helper gets the current caps from the list each time it asks, so it follows
    // reloads.
    m_keyFocus = new KeyGridFocus(this, [this] {
        QList<QAbstractButton *> caps;
        for (SoftKeyboardButCustom *cap : qAsConst(m_keyButtonList))
            caps << cap;
        return caps;
    });
    // loadOnboardLayout later replaces the width per model, and the height stays pageHeight.
    setFixedSize(700, pageHeight);
    m_iconFont = QFont(DSoftKeyboardPage::iconFontFamily(), 12);
    applyTheme();
}

DOnboardPage::~DOnboardPage()
{
    delete m_keyTip;
}

int DOnboardPage::pageWidthOf(const QString &modelName)
{
    // Example: the pad model gets 245 px, and a model missing from the table gets 700.
    static const QMap<QString, int> widths = {
        {QStringLiteral("H318UKZEMRGB"), 700}, {QStringLiteral("QL7730VRGB"), 245},
        {QStringLiteral("LV2TQ_MRGB"), 700},   {QStringLiteral("LV4TQ_MRGB"), 571},
        {QStringLiteral("H650RGB"), 571},      {QStringLiteral("PX33MiniRGB"), 587},
        {QStringLiteral("NP21BRGB"), 587},
    };
    return widths.value(modelName, 700);
}

void DOnboardPage::loadOnboardLayout(const QString &modelName, int keyNum)
{
    m_modelName = modelName;
    setFixedSize(pageWidthOf(modelName), pageHeight);
    // The width is set before loading because parseKeyboardInfo clamps each cap to width() and
    // height().
    loadKeyboardInfo(modelName, keyNum);
}

void DOnboardPage::loadKeyboardInfo(const QString &modelName, int)
{
    // The layout comes with the program and is read where it is.
    const QString layout =
        DDataManager::resourceTablePath(QStringLiteral("onboardDeviceConfig/KeyInfo_%1.config").arg(modelName));
    QByteArray text;
    // A missing resource leaves the current caps as they are.
    if (!keyLayoutReader::readFile(layout, &text)) {
        qDebug().noquote() << "------------------------ loadKeyboardInfo => fp == NULL -------------------------";
        return;
    }
    parseKeyboardInfo(text);
}

void DOnboardPage::clearCaps()
{
    // The selection and the tooltip are cleared along with the caps, so neither points at a
    // deleted cap.
    m_selectedKey = nullptr;
    delete m_keyTip;
    qDeleteAll(m_keyButtonList);
    m_keyButtonList.clear();
    m_keyButtonMap.clear();
    m_keyCaptionMap.clear();
}

bool DOnboardPage::parseKeyboardInfo(const QByteArray &json)
{
    keyLayoutInfo layout;
    // A layout that fails to parse keeps the existing caps, and only a parsed one replaces them.
    if (!keyLayoutReader::parse(json, &layout))
        return false;
    clearCaps();
    for (int row = 0; row < layoutRows; ++row) {
        for (const keyInfoData &key : qAsConst(layout.keyRows[row])) {
            QString caption = keyLayoutReader::stripQuotes(keyLayoutReader::printedCharacter(key));
            // The quote key shows both quote characters.
            if (key.Dec == onboardKeyItems::quoteKey)
                caption = QStringLiteral("' \"");
            auto *cap = new SoftKeyboardButCustom(1, this);
            cap->setFont(m_iconFont);
            // A cap stays on the page whatever the file says.
            const int x = qBound(0, key.PosX, width());
            const int y = qBound(0, key.PosY, height());
            // Example on a 700 px page: PosX 690 with Width 40 gives x 690 and w 10, and PosX -5
            // gives x 0.
            const int w = qBound(0, key.Width, width() - x);
            const int h = qBound(0, key.Height, height() - y);
            cap->setSize(w, h);
            cap->setGeometry(x, y, w, h);
            cap->setKeyInfo(key.Dec, caption);
            // A cap clamped to zero width or height is hidden but still mapped and listed.
            cap->setVisible(w > 0 && h > 0);
            m_keyCaptionMap.insert(key.Dec, caption);
            // If a key code repeats, both maps keep the last cap, while every cap stays in the
            // list.
            m_keyButtonMap.insert(key.Dec, cap);
            m_keyButtonList.append(cap);
            connect(cap, &SoftKeyboardButCustom::clicked, this, &DOnboardPage::onKeyButtonClicked);
            connect(cap, &SoftKeyboardButCustom::sigButtonMouseRightKeyClicked, this,
                    &DOnboardPage::onButtonMouseRightKeyClicked);
            connect(cap, &SoftKeyboardButCustom::sigCustomButMouseEnter, this, &DOnboardPage::onCustomButMouseEnter);
            connect(cap, &SoftKeyboardButCustom::sigCustomButMouseLeave, this, &DOnboardPage::onCustomButMouseLeave);
        }
    }
    for (SoftKeyboardButCustom *cap : qAsConst(m_keyButtonMap))
        cap->setThemeColor(m_buttonTextColor, m_checkedColor, m_buttonColor);
    // This is signalled only after a successful parse, with the caps already themed.
    emit sigOnboardLayoutUIAlreadyLoad();
    return true;
}

void DOnboardPage::setKeyFunctionTexts(int mode)
{
    for (SoftKeyboardButCustom *cap : qAsConst(m_keyButtonMap))
        cap->setShowText(mode == 1 ? QString() : m_keyCaptionMap.value(cap->getKeyDec()));
}

void DOnboardPage::clearSelectedKey()
{
    if (!m_selectedKey)
        return;
    m_selectedKey->setSelectStatus(0);
    m_selectedKey = nullptr;
}

void DOnboardPage::applyTheme()
{
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    m_checkedColor = theme.TextCheckedColor;
    m_buttonTextColor = theme.DeviceOnboardButDefaultTextColor;
    m_buttonColor = theme.DeviceOnboardButColor;
    m_fontFamily = theme.TextFont;
    m_frameBg->setStyleSheet(styleSheetColours::normalise(QStringLiteral("\t\tQFrame#frame_bg{\t\tborder-radius: 8px;\t\tborder:0px solid rgb(%1);"
                                            "\t\tbackground-color: rgb(%2);\t\t}\t\t")
                                 .arg(theme.DeviceBorderColor, theme.DeviceOnboardBgColor)));
    for (SoftKeyboardButCustom *cap : qAsConst(m_keyButtonMap))
        cap->setThemeColor(m_buttonTextColor, m_checkedColor, m_buttonColor);
}

void DOnboardPage::onKeyButtonClicked()
{
    auto *cap = qobject_cast<SoftKeyboardButCustom *>(sender());
    if (!cap)
        return;
    // Focus follows the click even for caps that are then ignored.
    m_keyFocus->setCurrent(cap);
    if (cap->getKeyDec() == kFnKey)
        return;
    // These keys of the pad carry fixed functions.
    if (m_modelName == QLatin1String("QL7730VRGB")
        && (cap->getKeyDec() == 38 || cap->getKeyDec() == 39 || cap->getKeyDec() == 41))
        return;
    // Only one cap is selected at a time.
    if (m_selectedKey)
        m_selectedKey->setSelectStatus(0);
    cap->setSelectStatus(1);
    m_selectedKey = cap;
    emit sigKeyboardClicked(cap->getKeyDec(), cap->getKeyCharacter());
}

void DOnboardPage::onButtonMouseRightKeyClicked(int keyDec, QString keyCharacter)
{
    // Right-clicks on the Fn cap are dropped, but the pad keys held back on left-click still pass
    // here.
    if (keyDec == kFnKey)
        return;
    emit sigKeyboardMouseRightKeyClicked(keyDec, keyCharacter);
}

void DOnboardPage::onCustomButMouseEnter()
{
    if (auto *cap = qobject_cast<SoftKeyboardButCustom *>(sender()))
        showKeyTip(cap);
}

void DOnboardPage::showKeyTip(SoftKeyboardButCustom *cap)
{
    delete m_keyTip;
    auto *tip = new onboardKeyboardKeyTool;
    // Quote marks are removed from the cap's text. Empty text shows Empty in the checked colour
    // instead.
    QString text = cap->getShowText().remove(QLatin1Char('"'));
    // The bubble takes the theme's background: its text the theme's text colour.
    QString sheet = QStringLiteral("color: rgb(%1); font: bold 12pt \"%2\";")
                        .arg(DDataManager::getInstance()->getThemeColor().TextDefaultColor, m_fontFamily);
    if (text.isEmpty()) {
        text = tr("Empty");
        sheet = QStringLiteral("color: rgb(%1); font: bold 12pt \"%2\";").arg(m_checkedColor, m_fontFamily);
    }
    tip->setText(text);
    tip->setTipStyleSheet(sheet);
    tip->setWindowOpacity(1);
    // The bubble's band around its content: 15 px on each side.
    constexpr int band = 30;
    const QScreen *screen = cap->screen();
    // The label may be as wide as the screen's available width less the band and 20 px, or 1000 px
    // less those when there is no screen.
    tip->fitText((screen ? screen->availableGeometry().width() : 1000) - band - 20);
    const QSize size = tip->label()->size() + QSize(band, band);
    // The tip has no parent and is deleted by clearCaps, the destructor, a move, a leave or the
    // next tip.
    m_keyTip = new ArrowWidget(ArrowWidget::ArrowDown);
    m_keyTip->setFixedSize(size.width(), size.height());
    // The arrow in the middle of the bottom edge (95 on the usual 210).
    m_keyTip->setArrowPos((size.width() - 20) / 2);
    m_keyTip->setContentWidget(tip);
    m_keyTip->makeHoverTip();
    m_keyTip->placeBeside(cap, QPoint(cap->width() / 2, 0));
    m_keyTip->show();
}

void DOnboardPage::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // Scrolled under a pointer that stays put (by the arrow keys, say): the
    // bubble would name a key no longer beneath it.
    delete m_keyTip;
}

void DOnboardPage::onCustomButMouseLeave()
{
    if (!m_keyTip)
        return;
    m_keyTip->hide();
    delete m_keyTip;
}

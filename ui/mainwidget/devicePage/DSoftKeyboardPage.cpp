/*
 * Draws an on-screen keyboard from the layout file that ships with the program. Parsing fills a
 * name map and a list of pending caps; the buttons themselves are built only when the page is
 * shown or when getKeyButtonMap is called. In select mode 1, with the combination box focused,
 * clicked keys stay selected, and the keys counted as modifiers are limited to maxModifiers. Every
 * click is emitted with the key's code and character.
 */
#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"
#include "widgets/styleSheetColours.h"
#include "ui_DSoftKeyboardPage.h"

#include "config/DDataManager.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyLayoutReader.h"
#include "widgets/KeyGridFocus.h"

#include <QDebug>
#include <QFontDatabase>

#include <utility>

DSoftKeyboardPage::DSoftKeyboardPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DSoftKeyboardPage)
{
    ui->setupUi(this);
    // One stop for Tab; the arrow keys move among the keys. A click on a key
    // leaves the focus where it is (the box a combination is built in).
    setFocusPolicy(Qt::TabFocus);
    // Focus gets the caps through a callback, so arrow-key movement always sees the current
    // buttons, even after a reparse.
    m_keyFocus = new KeyGridFocus(this, [this] {
        QList<QAbstractButton *> caps;
        for (SoftKeyboardButCustom *cap : getKeyButtonMap())
            caps << cap;
        return caps;
    });
    setFixedSize(700, 150);
    m_iconFont = QFont(iconFontFamily(), 12);
    applyTheme();
}

DSoftKeyboardPage::~DSoftKeyboardPage()
{
    delete ui;
}

QString DSoftKeyboardPage::iconFontFamily()
{
    // Registered once per process; every soft keyboard shares the family.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(iconFontPath));
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            qDebug() << "icon font not found:" << iconFontPath;
        return families.value(0);
    }();
    return family;
}

bool DSoftKeyboardPage::loadKeyboardInfo()
{
    // The soft layout always comes with the program, never from the user's
    // configuration folder.
    QByteArray text;
    // Returns false when the file can't be read. In that case the caps and names already built
    // stay unchanged.
    if (!keyLayoutReader::readFile(keyLayoutReader::locate(QString::fromLatin1(layoutFileName), false, QString()), &text))
        return false;
    return parseKeyboardInfo(text);
}

bool DSoftKeyboardPage::parseKeyboardInfo(const QByteArray &text)
{
    keyLayoutInfo layout;
    // A failed parse returns before anything is cleared, so the old keyboard stays intact.
    if (!keyLayoutReader::parse(text, &layout))
        return false;

    // A successful parse replaces the old buttons, selection, modifier count and pending caps. The
    // name map is not cleared; entries are inserted by code, so a code seen again overwrites its
    // name.
    qDeleteAll(m_keyButtonMap);
    m_keyButtonMap.clear();
    m_selectedKeys.clear();
    m_modifierCount = 0;
    m_pendingCaps.clear();

    for (int row = 0; row < keyLayoutReader::matrixRows; ++row) {
        for (const keyInfoData &key : qAsConst(layout.keyRows[row])) {
            QString name = keyLayoutReader::keyName(key.Dec, keyLayoutReader::printedCharacter(key));
            if (key.Dec == 145)
                name = tr("\uD55C\uC790");
            else if (key.Dec == 144)
                name = tr("\uD55C\uC601");
            if (key.Dec == 36)
                qDebug().noquote() << "------------------------------------------ Soft strChar:" << name;

            m_keyNameMap.insert(key.Dec, name);
            m_pendingCaps.append({key.Dec, name, QRect(key.PosX, key.PosY, key.Width, key.Height)});
        }
    }
    // Names are added for codes the pages may need, even when the layout has no cap for them.
    m_keyNameMap.insert(-10, QStringLiteral("Fn"));
    m_keyNameMap.insert(-20, QStringLiteral("FN1"));
    m_keyNameMap.insert(231, QStringLiteral("Win/Command"));
    m_keyNameMap.insert(215, QStringLiteral("Calculator"));

    // Caps are built now only while the page is visible; otherwise they wait for showEvent or
    // getKeyButtonMap. The signal is emitted either way, since the name map is already complete.
    if (isVisible())
        buildCaps();
    emit sigSoftKeyboardAlreadyLoad();
    return true;
}

void DSoftKeyboardPage::buildCaps()
{
    // The pending list is emptied before building, so any call made during the build finds nothing
    // left to build.
    const QList<PendingCap> pending = std::exchange(m_pendingCaps, {});
    for (const PendingCap &key : pending) {
        auto *cap = new SoftKeyboardButCustom(0, this);
        cap->setFont(m_iconFont);
        cap->setSize(key.geometry.width(), key.geometry.height());
        cap->setGeometry(key.geometry);
        cap->setKeyInfo(key.keyDec, key.name);
        m_keyButtonMap.insert(key.keyDec, cap);
        connect(cap, &SoftKeyboardButCustom::clicked, this, &DSoftKeyboardPage::onKeyButtonClicked);
        cap->show();
    }
    // Theme colours are set on every cap after the build, so caps built after applyTheme also get
    // the current colours.
    for (SoftKeyboardButCustom *cap : qAsConst(m_keyButtonMap))
        cap->setThemeColor(m_textColor, m_selectColor, m_backgroundColor);
}

QMap<int, SoftKeyboardButCustom *> DSoftKeyboardPage::getKeyButtonMap()
{
    // Builds pending caps first, so callers get real buttons even while the page is hidden.
    if (!m_pendingCaps.isEmpty())
        buildCaps();
    return m_keyButtonMap;
}

void DSoftKeyboardPage::showEvent(QShowEvent *event)
{
    if (!m_pendingCaps.isEmpty())
        buildCaps();
    QWidget::showEvent(event);
}

void DSoftKeyboardPage::applyTheme()
{
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    m_selectColor = theme.TextCheckedColor;
    m_textColor = theme.DeviceSoftkeyboardButDefaultTextColor;
    m_backgroundColor = theme.DeviceSoftkeyboardButColor;
    ui->frame_bg->setStyleSheet(styleSheetColours::normalise(
        QStringLiteral("\t\tQFrame#frame_bg{\t\tborder-radius: 8px;\t\tborder:0px solid rgb(%1);\t\tbackground-color: rgb(%2);\t\t}\t\t")
            .arg(theme.DeviceBorderColor, theme.DeviceBottomBgColor)));
    // Caps that already exist are recoloured here; caps still pending get the colours in
    // buildCaps.
    for (SoftKeyboardButCustom *cap : qAsConst(m_keyButtonMap))
        cap->setThemeColor(m_textColor, m_selectColor, m_backgroundColor);
}

void DSoftKeyboardPage::setSelectMode(int mode)
{
    m_selectMode = mode;
}

void DSoftKeyboardPage::setModel(const QString &model)
{
    m_model = model;
}

void DSoftKeyboardPage::setCombinationKeyFocus(bool focus)
{
    m_combinationKeyFocus = focus;
}

void DSoftKeyboardPage::clearSelectedKeys()
{
    for (SoftKeyboardButCustom *cap : qAsConst(m_selectedKeys)) {
        cap->setHoverRestyle(true);
        cap->setSelectStatus(0);
    }
    m_selectedKeys.clear();
    m_modifierCount = 0;
}

void DSoftKeyboardPage::resetKeyStatus(int keyDec)
{
    // Acts only during combination entry, and it leaves a key that is part of the current
    // selection marked.
    if (m_selectMode != 1 || !m_combinationKeyFocus)
        return;
    SoftKeyboardButCustom *cap = m_keyButtonMap.value(keyDec);
    if (!cap || m_selectedKeys.contains(cap))
        return;
    cap->setHoverRestyle(true);
    cap->setSelectStatus(0);
}

void DSoftKeyboardPage::onKeyButtonClicked()
{
    auto *cap = qobject_cast<SoftKeyboardButCustom *>(sender());
    if (!cap)
        return;
    m_keyFocus->setCurrent(cap);
    if (m_selectMode == 1 && m_combinationKeyFocus) {
        const int keyDec = cap->getKeyDec();
        // Codes 224 to 231 count as modifiers. A modifier click that would go past maxModifiers is
        // taken back and leaves the key unselected. Example: with the count at maxModifiers,
        // another modifier raises it by one, then drops it back. Other keys are always selected.
        if (keyDec >= 224 && keyDec <= 231)
            ++m_modifierCount;
        if (m_modifierCount > maxModifiers) {
            --m_modifierCount;
        } else {
            cap->setHoverRestyle(false);
            cap->setSelectStatus(1);
            m_selectedKeys.append(cap);
        }
    }
    // Emitted for every click, including one that went over the modifier limit, and in select mode
    // 0.
    emit sigSoftKeyboardClicked(cap->getKeyDec(), cap->getKeyCharacter());
}

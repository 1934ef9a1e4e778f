/*
 * Reacts after a key page saves or resets a key, working on DDevicePage's members. A save shows a
 * toast; for a device of type 1, the saved button is also encoded from its stored item (plus its
 * macro events) and queued on the uploader, which it owns. onShoudUpdateKeyboard and
 * onKeyboardAlreadyLoad are a pair: the first marks a key as assigned, and the second clears the
 * mark. Each picks its target by mode: the on-board editor, the mouse picture or the keyboard cap
 * with m_customKeyCodes and the custom list. The get*Text methods turn m_curKeyInfo into captions.
 */
#include "ui/mainwidget/devicePage/DKeySaveReactions.h"

#include "config/DDataManager.h"
#include "config/fixedText.h"
#include "config/macroNameInfo.h"
#include "config/mouseCustomKeyInfo.h"
#include "config/xmlInterface.h"
#include "config/xmlSaveBatch.h"
#include "device/KeyOperateType.h"
#include "device/mouseKeyUploader.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListItem.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListPage.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardKeyEditor.h"
#include "ui_DDevicePage.h"
#include "widgets/CbNotice.h"
#include "widgets/DSaveOutcome.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

QString pageText(const char *text)
{
    return QCoreApplication::translate("DDevicePage", text);
}

// An item preset with keyCode "-1". If GetKeyItem leaves it untouched, hasItem reads it as no
// item.
customKeyInfo noItem()
{
    customKeyInfo info;
    fixedTextCopy(info.keyCode, "-1");
    return info;
}

bool hasItem(const customKeyInfo &info)
{
    // Trimmed first, so padding around "-1" still counts as no item.
    return fixedTextRead(info.keyCode).trimmed() != QLatin1String("-1");
}

} // namespace

DKeySaveReactions::DKeySaveReactions(DDevicePage &page)
    : m_page(page), m_uploader(new mouseKeyUploader(&page.m_mouseKeyAcked))
{
}

DKeySaveReactions::~DKeySaveReactions()
{
    delete m_uploader;
}

void DKeySaveReactions::onCustomKeyInfoSaveSuccessful()
{
    m_page.m_notice->showNotice(DSaveOutcome::text(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Operate successful"))),
                                m_page.getNoticePoint());
    // The button report is sent only for a device of type 1 with a key being assigned.
    if (m_page.m_currentDeviceInfo.type == 1 && m_page.m_currentKeyDec != -1)
        sendMouseButton();
}

void DKeySaveReactions::sendMouseButton()
{
    if (!m_page.m_xml)
        return;
    customKeyInfo item;
    // Every field is preset to "-1" so that a key with no stored item encodes as none.
    for (char *field : {item.keyCode, item.keyChar, item.operateType, item.repeatNum, item.mode})
        fixedTextCopy(field, 8, "-1");
    fixedTextCopy(item.Value, "-1");
    const QByteArray profile = QByteArray::number(m_page.m_profileIndex);
    m_page.m_xml->GetKeyItem(m_page.storePath(), profile.constData(),
                             QByteArray::number(m_page.m_currentKeyDec).constData(), &item);
    std::list<macroItemInfo> events;
    // A macro item keeps the macro's index in Value, and that index selects the macro's events
    // from the macro file.
    if (fixedTextRead(item.operateType).trimmed().toInt() == OperateMacro) {
        const QByteArray index = fixedTextRead(item.Value).trimmed().toUtf8();
        m_page.m_xml->SelectAll(m_page.m_macroFilePath.toLocal8Bit().toStdString(), index.constData(),
                                std::string(), &events);
    }
    const mouseKeyReport::Encoded encoded = mouseKeyReport::encode(m_page.m_currentMouseButton, item, events);
    // A problem from the encoder is only logged here.
    if (!encoded.problem.isEmpty())
        qDebug().noquote() << "[Mouse 0x47] nothing sent:" << encoded.problem;
    // The transport is set on every send, so the report goes to the HID open at this moment.
    m_uploader->setTransport(m_page.m_currentHid);
    m_uploader->enqueue(encoded);
}

void DKeySaveReactions::onMouseAcknowledged()
{
    m_uploader->acknowledge();
}

void DKeySaveReactions::rebuildListIfShown()
{
    Ui_DDevicePage &form = *m_page.m_form;
    // Reloading is skipped while the custom list is not the current tool page.
    if (form.stackedWidget_Tool->currentWidget() != form.page_CustomList)
        return;
    m_page.m_customEventListPage->loadCustomEventList(m_page.m_xml, m_page.m_profileFilePath, m_page.m_profileIndex,
                                                      m_page.m_keyNameMap);
}

void DKeySaveReactions::onShoudUpdateKeyboard(int keyDec)
{
    // In on-board mode, only the editor's caption changes.
    if (m_page.m_onboardStatus == 1) {
        updateOnboardCaption(keyDec);
        return;
    }
    if (m_page.m_currentDeviceInfo.type == 1) {
        if (!m_page.m_mousePage || !m_page.m_xml)
            return;
        customKeyInfo item = noItem();
        const QByteArray profile = QByteArray::number(m_page.m_profileIndex);
        // The item is read for m_currentKeyDec, not for the keyDec argument. A button with an item
        // shows its function text; a button without one gets back its plain caption.
        m_page.m_xml->GetKeyItem(m_page.storePath(), profile.constData(),
                                 QByteArray::number(m_page.m_currentKeyDec).constData(), &item);
        if (hasItem(item)) {
            mouseCustomKeyInfo button;
            button.buttonCode = m_page.m_currentKeyDec;
            button.info = item;
            m_page.m_mousePage->setButtonFunctionText(button);
        } else {
            m_page.m_mousePage->setButtonText(m_page.m_currentKeyDec, m_page.m_mouseButtonText);
        }
        return;
    }
    keyboardButCustom *cap = m_page.m_keyboardView ? m_page.m_keyboardView->getKeyButtonMap().value(keyDec) : nullptr;
    if (!cap)
        return;
    const QString code = QString::number(keyDec);
    // The code is added only once, so repeated saves of one key don't duplicate it.
    if (!m_page.m_customKeyCodes.contains(code))
        m_page.m_customKeyCodes.append(code);
    cap->setCustomStatus(true);
    rebuildListIfShown();
}

void DKeySaveReactions::onKeyboardAlreadyLoad(int keyDec)
{
    // On-board mode takes the same path as a save: the editor shows whatever the layer keeps.
    if (m_page.m_onboardStatus == 1) {
        onShoudUpdateKeyboard(keyDec);
        return;
    }
    if (m_page.m_currentDeviceInfo.type == 1) {
        if (m_page.m_mousePage)
            m_page.m_mousePage->resetButtonText(keyDec);
        return;
    }
    keyboardButCustom *cap = m_page.m_keyboardView ? m_page.m_keyboardView->getKeyButtonMap().value(keyDec) : nullptr;
    if (!cap)
        return;
    // The reverse of onShoudUpdateKeyboard: the code is dropped and the cap unmarked.
    m_page.m_customKeyCodes.removeAll(QString::number(keyDec));
    cap->setCustomStatus(false);
    if (m_page.m_form->stackedWidget_Tool->currentWidget() == m_page.m_form->page_CustomList) {
        qDebug().noquote() << "------------------------ *** Into CustomList *** ------------------------";
        rebuildListIfShown();
    }
}

// The caption of the key on the on-board layout, as the layer shown keeps
// it once the save is over: a save that failed whole leaves the caption it
// had.
void DKeySaveReactions::updateOnboardCaption(int keyDec)
{
    m_page.m_onboardKeyEditor->showKeptFunction(keyDec);
}

void DKeySaveReactions::onSoftKeyboardClickedKeyReset()
{
    m_page.m_softKeyboardPage->clearSelectedKeys();
}

void DKeySaveReactions::onResetSoftKeyStatusToDefault(int keyDec)
{
    m_page.m_softKeyboardPage->resetKeyStatus(keyDec);
}

void DKeySaveReactions::onMacroListHaveChangedSendToDevice(const QString &macroIndex, const QString &macroName)
{
    qDebug().noquote() << "---------------onMacroListHaveChangedSendToDevice  strMacroIndex:" + macroIndex
                              + " strMacroName:" + macroName;
    // Runs only when there is a store and a profile file.
    if (!m_page.m_xml || m_page.m_profileFilePath.isEmpty())
        return;
    const std::string path = m_page.storePath();
    const QByteArray profile = QByteArray::number(m_page.m_profileIndex);
    const QByteArray index = macroIndex.toUtf8();
    // The copy is replaced only while some key of the profile still uses this macro index.
    if (m_page.m_xml->GetKeyItemUseCount(path, profile.constData(), "1", index.constData()) <= 0)
        return;
    // The copy is named after its index: the macro's own name could be the
    // index of another copy.
    const QByteArray copyName = QStringLiteral("Macro%1").arg(macroIndex).toUtf8();
    // The old copy goes and the new one comes in one write.
    xmlSaveBatch batch(path);
    m_page.m_xml->DeleteBindMacro(path, profile.constData(), index.constData(), copyName.constData());
    std::list<macroItemInfo> events;
    m_page.m_xml->SelectAll(m_page.m_macroFilePath.toLocal8Bit().toStdString(), index.constData(),
                            macroName.toStdString(), &events);
    m_page.m_xml->AddBindMacro(path, profile.constData(), events, index.constData(), copyName.constData());
}

QString DKeySaveReactions::getMacroFunctionText() const
{
    macroNameInfo name;
    // The macro name is looked up by the index held in m_curKeyInfo.Value.
    const QString macroFile = DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/zandroMacro.xml");
    if (m_page.m_xml) {
        const QByteArray index = fixedTextRead(m_page.m_curKeyInfo.Value).trimmed().toUtf8();
        m_page.m_xml->GetNodeIndexAndName(macroFile.toLocal8Bit().toStdString(), index.constData(), &name);
    }
    QString play;
    // Modes 1 to 4 give the play line. Any other mode leaves the second line empty. Example: mode
    // "2" gives the name, a newline, then "Play multiple times".
    switch (fixedTextRead(m_page.m_curKeyInfo.mode).trimmed().toInt()) {
    case 1: play = pageText(QT_TRANSLATE_NOOP("DDevicePage", "Play once")); break;
    case 2: play = pageText(QT_TRANSLATE_NOOP("DDevicePage", "Play multiple times")); break;
    case 3: play = pageText(QT_TRANSLATE_NOOP("DDevicePage", "Continous playback on/off")); break;
    case 4: play = pageText(QT_TRANSLATE_NOOP("DDevicePage", "Play while assigned key is pressed")); break;
    default: break;
    }
    return fixedTextRead(name.name) + QLatin1Char('\n') + play;
}

QString DKeySaveReactions::getCombinationKeyText() const
{
    // Value holds "modifiers,key". Example: "5,4" sets bits 0 and 2, so two modifier names come
    // first, then the name of key 4 when the map has it, all joined with '+'.
    const QStringList parts = fixedTextRead(m_page.m_curKeyInfo.Value).split(QLatin1Char(','));
    bool modifiersOk = false;
    bool keyOk = false;
    const int modifiers = parts.size() == 2 ? parts.at(0).trimmed().toInt(&modifiersOk) : 0;
    const int key = parts.size() == 2 ? parts.at(1).trimmed().toInt(&keyOk) : 0;
    // Anything but exactly two numeric parts, or modifiers outside 0..255, gives an empty caption.
    if (!modifiersOk || !keyOk || modifiers < 0 || modifiers > 255)
        return QString();
    QStringList names;
    for (int bit = 0; bit < 8; ++bit) {
        if (modifiers & (1 << bit))
            names << DCustomEventListItem::modifierName(bit);
    }
    // A key missing from the name map leaves only the modifier names.
    if (m_page.m_keyNameMap.contains(key))
        names << m_page.m_keyNameMap.value(key);
    return names.join(QLatin1Char('+'));
}

QString DKeySaveReactions::getMouseFunctionText() const
{
    switch (fixedTextRead(m_page.m_curKeyInfo.Value).trimmed().toInt()) {
    case 0: return pageText(QT_TRANSLATE_NOOP("DDevicePage", "Mouse Left"));
    case 1: return pageText(QT_TRANSLATE_NOOP("DDevicePage", "Mouse Center"));
    case 2: return pageText(QT_TRANSLATE_NOOP("DDevicePage", "Mouse Right"));
    case 3: return pageText(QT_TRANSLATE_NOOP("DDevicePage", "Scroll Up"));
    case 4: return pageText(QT_TRANSLATE_NOOP("DDevicePage", "Scroll Down"));
    case 5: return pageText(QT_TRANSLATE_NOOP("DDevicePage", "Forward"));
    case 6: return pageText(QT_TRANSLATE_NOOP("DDevicePage", "Backward"));
    case 7: return pageText(QT_TRANSLATE_NOOP("DDevicePage", "Sniper Key"));
    default: return pageText(QT_TRANSLATE_NOOP("DDevicePage", "Unknow"));
    }
}

QString DKeySaveReactions::getMultimediaFunctionText() const
{
    // Indexed by the stored value 0..12. Entry 7 has no text, so value 7 shows "Unknow".
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("DDevicePage", "Volume Up"),  QT_TRANSLATE_NOOP("DDevicePage", "Volume Down"),
        QT_TRANSLATE_NOOP("DDevicePage", "Mute"),       QT_TRANSLATE_NOOP("DDevicePage", "Play/Pause"),
        QT_TRANSLATE_NOOP("DDevicePage", "Next track"), QT_TRANSLATE_NOOP("DDevicePage", "Prev track"),
        QT_TRANSLATE_NOOP("DDevicePage", "Stop"),       nullptr,
        QT_TRANSLATE_NOOP("DDevicePage", "Player"),     QT_TRANSLATE_NOOP("DDevicePage", "Calculator"),
        QT_TRANSLATE_NOOP("DDevicePage", "Computer"),   QT_TRANSLATE_NOOP("DDevicePage", "Browser"),
        QT_TRANSLATE_NOOP("DDevicePage", "Email")};
    bool ok = false;
    const int value = fixedTextRead(m_page.m_curKeyInfo.Value).trimmed().toInt(&ok);
    // The range and null checks come before indexing, so a bad value never reads past the table.
    if (!ok || value < 0 || value > 12 || !texts[value])
        return pageText(QT_TRANSLATE_NOOP("DDevicePage", "Unknow"));
    return pageText(texts[value]);
}

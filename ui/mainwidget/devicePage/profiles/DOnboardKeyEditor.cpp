/*
 * Connects the on-board key view to the layer files. It builds and tears down the view, writes
 * each key's function text on its cap from the item stored for the current configuration and
 * layer, and hands a clicked key to the key-function page that the page has selected. Edits go
 * through batchFiles, so a change touching both layers is written in one save, and a key's FN1
 * item is removed from both layers together. Every read presets keyCode to -1, which then marks a
 * key with no stored item.
 */
#include "ui/mainwidget/devicePage/profiles/DOnboardKeyEditor.h"

#include "config/DDataManager.h"
#include "config/customKeyInfo.h"
#include "config/fixedText.h"
#include "config/xmlSaveBatchGroup.h"
#include "config/xmlInterface.h"
#include "device/KeyOperateType.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMacroCmdPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMouseKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMultimediaPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DResetDefaultPage.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardConfigs.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardPage.h"
#include "ui/mainwidget/devicePage/profiles/onboardKeyItems.h"
#include "ui_DDevicePage.h"
#include "widgets/CbNotice.h"
#include "widgets/DialogProvider.h"
#include "widgets/DSaveOutcome.h"
#include "widgets/KeyViewScroll.h"

#include <QAction>
#include <QCursor>
#include <QDebug>
#include <QMenu>

namespace {

// These are the values of the page's m_keyPageKind and name the key-function page a click feeds;
// 10 is the default-reset page.
enum { PageMacro = 0, PageRemap = 1, PageCombination = 2, PageMultimedia = 3, PageMouse = 4, PageDefault = 10 };

} // namespace

DOnboardKeyEditor::DOnboardKeyEditor(DDevicePage &page)
    : QObject(&page), m_page(page)
{
}

// Returns the cap text for a stored item. The item is first put in the page's m_curKeyInfo,
// because the page's macro, combination, multimedia and mouse text getters are called without it.
// An operateType that is not a number, or a kind not handled here, gives empty text.
QString DOnboardKeyEditor::functionText(const customKeyInfo &item) const
{
    m_page.m_curKeyInfo = item;
    bool known = false;
    const int kind = fixedTextRead(item.operateType).trimmed().toInt(&known);
    if (!known)
        return QString();
    switch (kind) {
    case OperateRemapKey: {
        // A remap's Value is a key code looked up in the page's name map; a code that is not in
        // the map gives empty text.
        const QString label = m_page.m_keyNameMap.value(fixedTextRead(item.Value).trimmed().toInt());
        // Configuration 2 is laid out for the other desktop, whose Win key is Com.
        return m_page.m_onboardConfigIndex == 2 && label == QLatin1String("Win") ? QStringLiteral("Com") : label;
    }
    case OperateMacro: return m_page.getMacroFunctionText();
    case OperateCombinationKey: return m_page.getCombinationKeyText();
    case OperateMultimedia: return m_page.getMultimediaFunctionText();
    case OperateMouse: return m_page.getMouseFunctionText();
    default: return QString();
    }
}

bool DOnboardKeyEditor::saveKeyEdit(const DKeyFunctionPageBase &page, const std::function<void()> &edit)
{
    // Returns false without running the edit unless m_onboardStatus is 1 and a store exists; true
    // means the edit ran.
    if (m_page.m_onboardStatus != 1 || !m_page.m_xml)
        return false;
    // The layer is the page's file, which a layer button may have left
    // behind the one shown.
    const std::string file = page.getProfileXmlPath().toLocal8Bit().toStdString();
    const DOnboardConfigs &configs = *m_page.m_onboardConfigs;
    // The layer is found by comparing paths as text. A file that matches neither layer, or a page
    // with no key chosen (keyDec -1), refuses the edit.
    const int layer = file == configs.layerPath(0) ? 0 : file == configs.layerPath(1) ? 1 : -1;
    if (layer < 0 || page.getKeyDec() == -1)
        return false;
    const QByteArray config = QByteArray::number(page.getProfileIndex());
    const QByteArray code = QByteArray::number(page.getKeyDec());
    // Reads this key's item from one layer; keyCode stays -1 when there is none.
    const auto item = [&](int inLayer) {
        customKeyInfo read;
        fixedTextCopy(read.keyCode, "-1");
        m_page.m_xml->GetKeyItem(configs.layerPath(inLayer), config.constData(), code.constData(), &read);
        return read;
    };
    // The group lives until the return, so the edit and the delete below reach the files in one
    // save.
    const xmlSaveBatchGroup batch = configs.batchFiles();
    edit();
    // If the other layer holds the FN1 item for this key but the edited layer no longer does, the
    // other layer's copy goes too. An edit that replaces FN1 in one layer therefore takes it out
    // of both.
    const customKeyInfo there = item(1 - layer);
    if (onboardKeyItems::isFn1Item(there) && !onboardKeyItems::isFn1Item(item(layer)))
        m_page.m_xml->DeleteKeyItem(configs.layerPath(1 - layer), config.constData(), code.constData());
    return true;
}

// Returns the current layer's item for a key in the current configuration. keyCode is -1 when no
// item is stored or there is no store.
customKeyInfo DOnboardKeyEditor::keptItem(int keyDec) const
{
    customKeyInfo item;
    fixedTextCopy(item.keyCode, "-1");
    if (m_page.m_xml) {
        m_page.m_xml->GetKeyItem(m_page.m_onboardConfigs->layerPath(m_page.m_onboardLayer),
                                 QByteArray::number(m_page.m_onboardConfigIndex).constData(),
                                 QByteArray::number(keyDec).constData(), &item);
    }
    return item;
}

void DOnboardKeyEditor::showKeptFunction(int keyDec)
{
    SoftKeyboardButCustom *cap = m_page.m_onboardPage ? m_page.m_onboardPage->getKeyButtonMap().value(keyDec) : nullptr;
    if (!cap || !m_page.m_xml)
        return;
    const customKeyInfo item = keptItem(keyDec);
    // A keyCode of "-1" after trimming clears the cap's text.
    cap->setShowText(fixedTextRead(item.keyCode).trimmed() == QLatin1String("-1") ? QString() : functionText(item));
}

void DOnboardKeyEditor::createKeyView()
{
    // The view is built only once, and later calls keep it. Its layout comes from the device's
    // hidName and the key-number map stored for that model.
    if (m_page.m_onboardPage)
        return;
    const QString model = fixedTextRead(m_page.m_currentDeviceInfo.hidName);
    m_page.m_onboardPage = new DOnboardPage;
    m_page.m_onboardScroll->setView(m_page.m_onboardPage);
    m_page.m_onboardPage->loadOnboardLayout(model, DDataManager::getInstance()->getKeyNumMap().value(model));
    connect(m_page.m_onboardPage, &DOnboardPage::sigKeyboardMouseRightKeyClicked, this,
            &DOnboardKeyEditor::onKeyboardMouseRightKeyClicked);
    connect(m_page.m_onboardPage, &DOnboardPage::sigKeyboardClicked, this,
            &DOnboardKeyEditor::onOnboardKeyboardClicked);
}

void DOnboardKeyEditor::deleteKeyView()
{
    // The pointer is nulled so that createKeyView builds a fresh view next time.
    delete m_page.m_onboardPage;
    m_page.m_onboardPage = nullptr;
}

void DOnboardKeyEditor::refreshOnboardKeyTexts()
{
    DOnboardPage *view = m_page.m_onboardPage;
    if (!view || !m_page.m_xml)
        return;
    // Clears the selection and calls setKeyFunctionTexts(1), then sets a text for each key code
    // that the current layer stores for the current configuration.
    view->clearSelectedKey();
    view->setKeyFunctionTexts(1);
    const QMap<int, SoftKeyboardButCustom *> caps = view->getKeyButtonMap();
    const std::string path = m_page.m_onboardConfigs->layerPath(m_page.m_onboardLayer);
    const QByteArray key = QByteArray::number(m_page.m_onboardConfigIndex);
    for (const std::string &code : m_page.m_xml->SelectAllKeyCodes(path, key.constData())) {
        customKeyInfo item;
        fixedTextCopy(item.keyCode, "-1");
        m_page.m_xml->GetKeyItem(path, key.constData(), code.c_str(), &item);
        const int keyCode = fixedTextRead(item.keyCode).toInt();
        SoftKeyboardButCustom *cap = caps.value(keyCode);
        // Items stored as -1, and codes with no cap on this layout, are skipped.
        if (keyCode == -1 || !cap)
            continue;
        cap->setShowText(functionText(item));
    }
}

void DOnboardKeyEditor::resetOnboardKeyView()
{
    if (!m_page.m_onboardPage)
        return;
    m_page.m_onboardPage->clearSelectedKey();
    m_page.m_onboardPage->setKeyFunctionTexts(1);
    refreshOnboardKeyTexts();
}

void DOnboardKeyEditor::onOnboardKeyboardClicked(int keyDec, QString keyCharacter)
{
    qDebug().noquote() << "------------------------------------------------------Mouse button press (Left) keyDec:"
                       << keyDec << " keyCharacter:" << keyCharacter;
    // The quote key gets its name written out in full; every other key's name has its double
    // quotes stripped.
    const QString name = keyDec == onboardKeyItems::quoteKey ? QStringLiteral("' \"") : QString(keyCharacter).remove(QLatin1Char('"'));
    // The key is recorded before the page kind is checked, so an unknown kind still leaves it as
    // the page's current key.
    m_page.m_onboardKeyDec = keyDec;
    m_page.m_onboardKeyCharacter = name;

    DKeyFunctionPageBase *target = nullptr;
    // Any m_keyPageKind outside the enum ends here, with no function page updated.
    switch (m_page.m_keyPageKind) {
    case PageMacro: target = m_page.m_macroCmdPage; break;
    case PageRemap: target = m_page.m_changeKeyPage; break;
    case PageCombination: target = m_page.m_keyCombinationPage; break;
    case PageMultimedia: target = m_page.m_multimediaPage; break;
    case PageMouse: target = m_page.m_mouseKeyPage; break;
    case PageDefault: target = m_page.m_resetDefaultPage; break;
    default: return;
    }
    target->setDeviceAndStore(m_page.m_currentHid, m_page.m_xml);
    // The default-reset page is shown "Empty" instead of the key's name.
    target->setKeyInfo(keyDec, m_page.m_keyPageKind == PageDefault ? DDevicePage::tr("Empty") : name);
    // The page edits the current layer's file, and saveKeyEdit later compares this path to find
    // the layer.
    target->setXmlFiles(m_page.m_macroFilePath, m_page.m_onboardConfigs->filePath(
                                                    m_page.m_onboardLayer == 1 ? DOnboardConfigs::Fn1LayerFile
                                                                               : DOnboardConfigs::DefaultLayerFile));
    if (m_page.m_keyPageKind == PageRemap) {
        m_page.m_changeKeyPage->setKeyNameMap(m_page.m_keyNameMap);
    } else if (m_page.m_keyPageKind == PageCombination) {
        m_page.m_keyCombinationPage->setKeyNameMap(m_page.m_keyNameMap);
        // Cleared so the combination starts empty for the newly clicked key.
        m_page.m_keyCombinationPage->clearKeyCombination();
    }
}

void DOnboardKeyEditor::onKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter)
{
    m_page.m_onboardKeyDec = keyDec;
    // Unlike a left click, the character text is stored as given, quotes included.
    m_page.m_onboardKeyCharacter = keyCharacter;
    QMenu menu;
    auto *empty = new QAction(DDevicePage::tr("Empty"), &menu);
    menu.addAction(empty);
    // Only the Empty action does anything; dismissing the menu changes nothing.
    if (DialogProvider::instance()->execMenu(&menu, QCursor::pos()) == empty)
        onEmptyForKey();
}

void DOnboardKeyEditor::onEmptyForKey()
{
    qDebug().noquote() << "--------------------------- Menu [Empty key operate] ---------------------------";
    // Empties the key last clicked in the current layer and configuration. A key with no stored
    // item is left alone, and no notice is shown.
    if (!m_page.m_xml)
        return;
    const std::string path = m_page.m_onboardConfigs->layerPath(m_page.m_onboardLayer);
    const QByteArray key = QByteArray::number(m_page.m_onboardConfigIndex);
    const QByteArray code = QByteArray::number(m_page.m_onboardKeyDec);
    customKeyInfo item;
    fixedTextCopy(item.keyCode, "-1");
    m_page.m_xml->GetKeyItem(path, key.constData(), code.constData(), &item);
    if (fixedTextRead(item.keyCode).toInt() == -1)
        return;
    {
        // The FN1 key leaves both layers in one write, or neither.
        const xmlSaveBatchGroup batch = m_page.m_onboardConfigs->batchFiles();
        if (onboardKeyItems::isFn1Item(item)) {
            m_page.m_xml->DeleteKeyItem(m_page.m_onboardConfigs->layerPath(0), key.constData(), code.constData());
            m_page.m_xml->DeleteKeyItem(m_page.m_onboardConfigs->layerPath(1), key.constData(), code.constData());
        } else {
            // Any other function leaves the current layer only.
            m_page.m_xml->DeleteKeyItem(path, key.constData(), code.constData());
        }
    }
    // The batch has gone by this point, so the files are written before the cap's text is redrawn
    // and the notice is shown.
    showKeptFunction(m_page.m_onboardKeyDec);
    m_page.m_notice->showNotice(DSaveOutcome::text(DDevicePage::tr("Empty the key successful")), m_page.getNoticePoint());
}

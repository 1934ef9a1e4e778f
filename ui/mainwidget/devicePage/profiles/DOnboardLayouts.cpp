/*
 * Rewrites whole layers of the current on-board configuration in the XML layer files through the
 * page's xmlInterface, each change under a DOnboardConfigs batch so its files are written
 * together, then refreshes the caps through the key editor and shows a toast. Fast layouts copy a
 * per-model resource configuration over the shown layer, and cleaning replaces the layer with
 * default items. Both then settle the FN1 key in the other layer through dropFn1FromOtherLayer.
 * setFn1Key writes one key into both layers, and the factory restore chains a QWERTY layout on
 * layer 0 and a clean of layer 1 with notices off before sending the reset report to the device.
 */
#include "ui/mainwidget/devicePage/profiles/DOnboardLayouts.h"

#include "config/DDataManager.h"
#include "config/customKeyInfo.h"
#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "device/profileResetReport.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardConfigs.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardKeyEditor.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardPage.h"
#include "ui/mainwidget/devicePage/profiles/onboardKeyItems.h"
#include "ui_DDevicePage.h"
#include "widgets/CbNotice.h"
#include "widgets/DialogProvider.h"
#include "widgets/DSaveOutcome.h"

#include <QDebug>
#include <QFileInfo>

#include <tinyxml.h>

namespace {

// Indexed by kind minus one for Mac and Dvorak. Any other kind, inside the enum or not, picks
// entry 0, so the array is never read out of range.
const char *const kFastLayoutNames[] = {"QWERTY", "Mac", "Dvorak"};

} // namespace

DOnboardLayouts::DOnboardLayouts(DDevicePage &page)
    : QObject(&page), m_page(page)
{
}

bool DOnboardLayouts::isPad() const
{
    return fixedTextRead(m_page.m_currentDeviceInfo.hidName) == QLatin1String("QL7730VRGB");
}

void DOnboardLayouts::toast(const QString &text)
{
    m_page.m_notice->showNotice(text, m_page.getNoticePoint());
}

// Walks every key code that the other layer holds under the current configuration index. The other
// layer of layer 1 is 0, and the other layer of any other value is 1.
void DOnboardLayouts::dropFn1FromOtherLayer(bool keepInThisLayer)
{
    xmlInterface *xml = m_page.m_xml;
    const std::string thisLayer = m_page.m_onboardConfigs->layerPath(m_page.m_onboardLayer);
    const std::string otherLayer = m_page.m_onboardConfigs->layerPath(m_page.m_onboardLayer == 1 ? 0 : 1);
    const QByteArray key = QByteArray::number(m_page.m_onboardConfigIndex);
    for (const std::string &code : xml->SelectAllKeyCodes(otherLayer, key.constData())) {
        customKeyInfo item;
        // The code starts at -1 before GetKeyItem fills the item.
        fixedTextCopy(item.keyCode, "-1");
        xml->GetKeyItem(otherLayer, key.constData(), code.c_str(), &item);
        if (!onboardKeyItems::isFn1Item(item))
            continue;
        // When keeping, each FN1 item found is added to this layer with the same fields setFn1Key
        // writes, and it also stays in the other layer. When dropping, it is deleted from the
        // other layer, except code -10 on the pad.
        if (keepInThisLayer) {
            xml->AddKeyItem(thisLayer, key.constData(), item.keyCode, item.keyChar, "0", "1", "1", "-20");
        } else if (!(isPad() && fixedTextRead(item.keyCode).toInt() == -10)) {
            xml->DeleteKeyItem(otherLayer, key.constData(), item.keyCode);
        }
    }
}

bool DOnboardLayouts::applyOnboardFastLayout(int kind)
{
    xmlInterface *xml = m_page.m_xml;
    if (!xml)
        return false;
    // Example: kind 3 gives index 2, which is "Dvorak", and the resource
    // onboardDeviceConfig/<model>_DefDvorak.xml.
    const char *name = kFastLayoutNames[(kind == Mac || kind == Dvorak) ? kind - 1 : 0];
    const QString model = fixedTextRead(m_page.m_currentDeviceInfo.hidName);
    // The resource is read and checked first: a missing or broken one
    // leaves the layer as it is.
    const std::string source =
        DDataManager::resourceTablePath(QStringLiteral("onboardDeviceConfig/%1_Def%2.xml").arg(model, name))
            .toLocal8Bit()
            .toStdString();
    // Only the first node of the resource is used, and an empty list returns false before anything
    // is touched.
    const xmlInterface::NodeList nodes = xml->SelectAllNodes(source);
    if (nodes.empty())
        return false;
    qDebug().noquote() << " key:" << QString::fromStdString(nodes.front().first)
                       << " Value:" << QString::fromUtf8(nodes.front().second.c_str());
    const std::shared_ptr<TiXmlElement> config = xml->FindNode(source, nodes.front().first.c_str());
    // The first node must be a config element with a macro child, and that macro's item children
    // are counted. A missing macro, or more than maxLayoutItems items, rejects the resource and
    // leaves the layer untouched.
    const TiXmlElement *macro = config && config->ValueStr() == "config" ? config->FirstChildElement("macro") : nullptr;
    int items = 0;
    for (const TiXmlElement *item = macro ? macro->FirstChildElement("item") : nullptr; item;
         item = item->NextSiblingElement("item"))
        ++items;
    if (!macro || items > maxLayoutItems)
        return false;

    const int index = m_page.m_onboardConfigIndex;
    const QByteArray key = QByteArray::number(index);
    const std::string layer = m_page.m_onboardConfigs->layerPath(m_page.m_onboardLayer);
    {
        // The batch ends at the closing brace, so the delete, the copy and the FN1 drop in the
        // other layer are written as one change before the caps are refreshed below.
        const xmlSaveBatchGroup batch = m_page.m_onboardConfigs->batchFiles();
        xml->DeleteNode(layer, key.constData());
        xml->CopyConfigToFileWithIndex(layer, index, source, nodes.front().first.c_str());
        dropFn1FromOtherLayer(false);
    }
    m_page.m_onboardKeyEditor->refreshOnboardKeyTexts();
    // notify is false during the factory restore, so no toast is shown there.
    if (m_page.m_onboardConfigs->notify())
        toast(DSaveOutcome::text(DDevicePage::tr("Fast config successful")));
    return true;
}

void DOnboardLayouts::onConfigQWERTY()
{
    applyOnboardFastLayout(QWERTY);
}

void DOnboardLayouts::onConfigMac()
{
    applyOnboardFastLayout(Mac);
}

void DOnboardLayouts::onConfigDvorak()
{
    applyOnboardFastLayout(Dvorak);
}

void DOnboardLayouts::onConfigCleanLayer()
{
    qDebug().noquote() << "------------ *** On-board [CleanLayer] *** -------------";
    xmlInterface *xml = m_page.m_xml;
    if (!xml)
        return;
    // Without notices, as in the factory restore, no question is asked and keep stays false, so
    // the FN1 key is dropped from the other layer.
    bool keep = false;
    if (m_page.m_onboardConfigs->notify()) {
        const QString question = isPad() ? DDevicePage::tr("Do you want to keep the FN key setting?")
                                         : DDevicePage::tr("Do you want to keep the FN1 key setting?");
        keep = DialogProvider::instance()->askYesNo(&m_page, DDevicePage::tr("Tip"), question, DDevicePage::tr("Yes"),
                                                    DDevicePage::tr("No"));
    }
    const int index = m_page.m_onboardConfigIndex;
    const QByteArray key = QByteArray::number(index);
    // Example: configuration index 3 gets the node name Profile3.
    const QByteArray name = "Profile" + key;
    const std::string layer = m_page.m_onboardConfigs->layerPath(m_page.m_onboardLayer);
    {
        const xmlSaveBatchGroup batch = m_page.m_onboardConfigs->batchFiles();
        // The layer's node is replaced by an empty one and refilled with default items, so after
        // the clean the configuration is still present in this layer.
        xml->DeleteNode(layer, key.constData());
        xml->AddConfigNode(layer, key.constData(), name.constData(), "", "", 0);
        m_page.m_onboardConfigs->addDefaultItems(layer, key.constData());
        // With keep true, the other layer's FN1 key is copied into the freshly cleaned layer. With
        // keep false, it is deleted from the other layer.
        dropFn1FromOtherLayer(keep);
    }
    m_page.m_onboardKeyEditor->refreshOnboardKeyTexts();
    if (m_page.m_onboardConfigs->notify())
        toast(DSaveOutcome::text(DDevicePage::tr("Clean layer successful")));
}

void DOnboardLayouts::setFn1Key()
{
    // Needs a device, a selected on-board key and the XML interface. Only a missing selection is
    // reported to the user.
    if (!m_page.m_currentHid)
        return;
    if (m_page.m_onboardKeyDec == -1) {
        toast(DDevicePage::tr("Please select one Key first!"));
        return;
    }
    if (!m_page.m_xml)
        return;
    const QByteArray key = QByteArray::number(m_page.m_onboardConfigIndex);
    const QByteArray code = QByteArray::number(m_page.m_onboardKeyDec);
    const QByteArray caption = m_page.m_onboardKeyCharacter.toUtf8();
    {
        // Both layers are written before the page says how it went.
        const xmlSaveBatchGroup batch = m_page.m_onboardConfigs->batchFiles();
        // Deleting first means a key already in the layer is replaced rather than added twice. The
        // same code, caption and fields go to both layer 0 and layer 1.
        for (int layer : {0, 1}) {
            const std::string path = m_page.m_onboardConfigs->layerPath(layer);
            m_page.m_xml->DeleteKeyItem(path, key.constData(), code.constData());
            m_page.m_xml->AddKeyItem(path, key.constData(), code.constData(), caption.constData(), "0", "1", "1",
                                     "-20");
        }
    }
    // The cap shows what the layer shown keeps: the FN1 key after a save
    // made whole or in part (whose rest is put in place later), the old
    // function after one that failed whole.
    SoftKeyboardButCustom *cap =
        m_page.m_onboardPage ? m_page.m_onboardPage->getKeyButtonMap().value(m_page.m_onboardKeyDec) : nullptr;
    if (cap && onboardKeyItems::isFn1Item(m_page.m_onboardKeyEditor->keptItem(m_page.m_onboardKeyDec)))
        cap->setShowText(isPad() ? QStringLiteral("FN") : QStringLiteral("FN1"));
    // The toast goes out whether or not the cap changed.
    toast(DSaveOutcome::text(isPad() ? DDevicePage::tr("Set FN key successful") : DDevicePage::tr("Set FN1 key successful")));
}

void DOnboardLayouts::restoreFactorySettings()
{
    if (!m_page.m_currentHid)
        return;
    // Nothing is touched, and no report is sent, unless the user confirms.
    if (!DialogProvider::instance()->askYesNo(&m_page, DDevicePage::tr("Tip"),
                                              DDevicePage::tr("Whether to restore the factory settings?"),
                                              DDevicePage::tr("Yes"), DDevicePage::tr("No")))
        return;
    // The pad offers the restore in App mode too: its on-board files are
    // then found by the profile folder, and only files that exist are reset.
    if (m_page.m_onboardStatus == 0) {
        // Status 0 is App mode. Here the paths are built, the layers brought in step and the
        // configuration index read from the config file, falling back to 1 without the XML
        // interface.
        m_page.m_onboardConfigs->buildPaths();
        m_page.m_onboardConfigs->bringLayersInStep();
        m_page.m_onboardConfigIndex =
            m_page.m_xml ? m_page.m_xml->GetProfileIndex(m_page.m_onboardConfigs->storePath(DOnboardConfigs::ConfigFile))
                         : 1;
    }
    // Both layer files must exist before they are reset. The device report below is sent either
    // way.
    const bool haveFiles = QFileInfo(m_page.m_onboardConfigs->filePath(DOnboardConfigs::DefaultLayerFile)).isFile()
        && QFileInfo(m_page.m_onboardConfigs->filePath(DOnboardConfigs::Fn1LayerFile)).isFile();
    if (haveFiles) {
        // Both layers start over, each written once.
        const xmlSaveBatchGroup batch = m_page.m_onboardConfigs->batchFiles();
        // With notices off, the QWERTY step on layer 0 drops any FN1 key from layer 1, and the
        // clean of layer 1 asks nothing and drops the FN1 key from layer 0. Their own batches sit
        // inside this one.
        m_page.m_onboardConfigs->setNotify(false);
        m_page.m_onboardLayer = 0;
        applyOnboardFastLayout(QWERTY);
        m_page.m_onboardLayer = 1;
        onConfigCleanLayer();
        m_page.m_onboardConfigs->setNotify(true);
        // The page ends on layer 0 and its first on-board view, with the Default button checked.
        m_page.m_onboardLayer = 0;
        m_page.onCurIndexChangedOn_board(0);
        m_page.m_form->pushButton_Default->setChecked(true);
    }
    // The report goes to the device even when the files were missing, and only its result picks
    // the toast.
    if (sendProfileReset(m_page.m_currentHid)) {
        qDebug().noquote() << "---------- *** [Reset] Successful *** ---------- ";
        toast(DSaveOutcome::text(DDevicePage::tr("Restore the factory settings successful")));
    } else {
        qDebug().noquote() << "---------- *** [Reset] Failed *** ----------";
        toast(DDevicePage::tr("The device did not receive the reset, please try again"));
    }
}

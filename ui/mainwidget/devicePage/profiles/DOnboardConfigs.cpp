#include "ui/mainwidget/devicePage/profiles/DOnboardConfigs.h"

#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "config/xmlSaveBatch.h"
#include "config/xmlSaveWatch.h"
#include "config/xmlStoredFile.h"
#include "platform/AtomicFileWriter.h"
#include "ui/mainwidget/DStoredFiles.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangProfilePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DHotKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyDisablePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithAppPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyWithTextPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMacroCmdPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMouseKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DMultimediaPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DResetDefaultPage.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardKeyEditor.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardLayouts.h"
#include "ui/mainwidget/devicePage/profiles/onboardExplainDia.h"
#include "ui_DDevicePage.h"
#include "widgets/ArrowWidget.h"
#include "widgets/ComboPopupPlacement.h"
#include "widgets/ComboSides.h"
#include "widgets/CbNotice.h"
#include "widgets/DialogProvider.h"
#include "widgets/DSaveOutcome.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QTemporaryDir>

#include <tinyxml.h>

#include <algorithm>

namespace {

// An import larger than this is no export of ours.
const qint64 kMaxImportBytes = 4 * 1024 * 1024;

struct DefaultItem
{
    const char *keyCode, *keyChar, *operateType, *value;
};

// The Fn key keeps its function; on the pad Esc and the parenthesis keys
// carry fixed ones.
const DefaultItem kPadDefaults[] = {{"-10", "Fn", "0", "-20"},
                                    {"41", "Esc", "0", "41"},
                                    {"38", "Shift+9(", "2", "2,38"},
                                    {"39", "Shift+0)", "2", "2,39"}};
const DefaultItem kDefaults[] = {{"-10", "Fn", "0", "-10"}};

void debugLine(const char *operation)
{
    qDebug().noquote() << QStringLiteral("------------ *** On-board [%1] *** -------------").arg(operation);
}

} // namespace

DOnboardConfigs::DOnboardConfigs(DDevicePage &page)
    : QObject(&page), m_page(page)
{
    connect(page.m_form->pushButton_OnboardSave, &QPushButton::clicked, this, &DOnboardConfigs::onOnboardSave);
    connect(page.m_form->pushButton_OnboardCancel, &QPushButton::clicked, this, &DOnboardConfigs::onOnboardCancel);
    ComboPopupPlacement::apply(page.m_form->comboBox_OnboardProfile);
    ComboSides::keep(page.m_form->comboBox_OnboardProfile);
}

QString DOnboardConfigs::filePath(int file) const
{
    return file >= 0 && file < 3 ? m_page.m_onboardFilePaths[file] : QString();
}

xmlSaveBatchGroup DOnboardConfigs::batchFiles(Step step) const
{
    if (step == Step::Removing)
        return xmlSaveBatchGroup({storePath(ConfigFile), storePath(DefaultLayerFile), storePath(Fn1LayerFile)});
    return xmlSaveBatchGroup({storePath(DefaultLayerFile), storePath(Fn1LayerFile), storePath(ConfigFile)});
}

bool DOnboardConfigs::readyToPassOn(DSaveOutcome::PassedOn action, const QString &failure)
{
    for (int file : {ConfigFile, DefaultLayerFile, Fn1LayerFile}) {
        QString failed;
        QString reason;
        if (!xmlSaveBatch::finishOwedRenames(filePath(file), &failed, &reason)) {
            toast(failure);
            // True only until the owed rename is made: the window takes it
            // back then.
            emit m_page.sigTellWhileOwed(DSaveOutcome::notPassedOnText(action, failed, reason), failed);
            return false;
        }
    }
    return true;
}

std::string DOnboardConfigs::storePath(int file) const
{
    return filePath(file).toLocal8Bit().toStdString();
}

std::string DOnboardConfigs::layerPath(int layer) const
{
    return storePath(layer == 1 ? Fn1LayerFile : DefaultLayerFile);
}

void DOnboardConfigs::buildPaths()
{
    const QString folder = QFileInfo(m_page.m_profileFilePath).path();
    m_page.m_onboardFilePaths[ConfigFile] = folder + QStringLiteral("/zandroOnboardProFile.xml");
    m_page.m_onboardFilePaths[DefaultLayerFile] = folder + QStringLiteral("/OnboardDefaultProFile.xml");
    m_page.m_onboardFilePaths[Fn1LayerFile] = folder + QStringLiteral("/OnboardFN1ProFile.xml");
}

void DOnboardConfigs::makeFilesUsable()
{
    if (!m_page.m_xml)
        return;
    xmlStoredFile::Check checks[3];
    int firstDamaged = -1;
    for (int file : {ConfigFile, DefaultLayerFile, Fn1LayerFile}) {
        checks[file] = DStoredFiles::check(filePath(file));
        if (firstDamaged < 0 && DStoredFiles::isUnusable(checks[file].state))
            firstDamaged = file;
    }
    if (firstDamaged < 0) {
        // A first switch; or a configuration file gone beside layers that
        // still hold configurations, which bringLayersInStep lists again.
        if (checks[ConfigFile].state != xmlStoredFile::State::Usable && layerIndices().isEmpty())
            writeFreshFiles();
        return;
    }
    // The three belong together (one element per configuration in each):
    // a damaged one takes the others aside with it, and the user is told
    // of every file set aside once the new ones are written.
    QList<DSaveOutcome::KeptFile> companions;
    for (int file : {ConfigFile, DefaultLayerFile, Fn1LayerFile}) {
        if (file == firstDamaged)
            continue;
        QString aside = checks[file].asidePath;
        if (checks[file].state == xmlStoredFile::State::Usable && xmlStoredFile::setAside(filePath(file), &aside))
            qWarning().noquote() << "Set aside with a damaged companion:" << filePath(file) << "as" << aside;
        if (!aside.isEmpty())
            companions << DSaveOutcome::KeptFile{filePath(file), aside};
    }
    xmlSaveWatch watch;
    writeFreshFiles();
    const bool restored = !watch.failed();
    watch.claim();
    DStoredFiles::tellSetAside(filePath(firstDamaged), checks[firstDamaged], restored, companions,
                               [this](const QString &text) { tellUntilSeen(text); });
}

void DOnboardConfigs::writeFreshFiles()
{
    // Made in memory and written once each.
    const xmlSaveBatchGroup batch = batchFiles();
    for (int file : {ConfigFile, DefaultLayerFile, Fn1LayerFile})
        m_page.m_xml->CreateXmlFile(storePath(file));
    const bool notify = m_onboardNotify;
    m_onboardNotify = false;
    onProfileCreateNew();
    m_page.m_onboardLayouts->applyOnboardFastLayout(DOnboardLayouts::QWERTY);
    m_onboardNotify = notify;
}

QList<int> DOnboardConfigs::layerIndices() const
{
    QSet<int> found;
    for (int file : {DefaultLayerFile, Fn1LayerFile}) {
        if (!QFileInfo(filePath(file)).isFile())
            continue;
        for (const auto &node : m_page.m_xml->SelectAllNodes(storePath(file))) {
            if (const int index = ownIndex(node.first))
                found.insert(index);
        }
    }
    QList<int> sorted = found.values();
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

QStringList DOnboardConfigs::listConfigurationsAgain(const QList<int> &indices)
{
    // A layer element the new list cannot name (an index that is no
    // number of ours, or one held twice) goes when the layers are brought
    // in step: the layers are copied aside as they are first.
    QStringList kept;
    for (int file : {DefaultLayerFile, Fn1LayerFile}) {
        if (!QFileInfo(filePath(file)).isFile())
            continue;
        // Every element as the file holds it: the node list the store gives
        // names an index once, however often the file carries it.
        QSet<int> seen;
        bool drops = false;
        for (const std::string &text : m_page.m_xml->NodeIndices(storePath(file))) {
            const int index = ownIndex(text);
            drops = drops || index <= 0 || seen.contains(index);
            seen.insert(index);
        }
        const QString aside = xmlStoredFile::asideName(filePath(file));
        if (drops && QFile::copy(filePath(file), aside))
            kept << DSaveOutcome::pathText(QFileInfo(aside).fileName());
    }
    m_page.m_xml->CreateXmlFile(storePath(ConfigFile));
    for (int index : indices) {
        const QByteArray key = QByteArray::number(index);
        m_page.m_xml->AddMacroNode(storePath(ConfigFile), key.constData(), listedName(index).toStdString());
    }
    m_page.m_xml->SetProfileIndex(storePath(ConfigFile), indices.value(0, 1));
    return kept;
}

QString DOnboardConfigs::listedName(int index)
{
    return QStringLiteral("NewConfig%1").arg(index);
}

int DOnboardConfigs::ownIndex(const std::string &text)
{
    // A hand-edited index that is no number of ours ("01", "x", "-2")
    // names no configuration.
    bool number = false;
    const QByteArray bytes = QByteArray::fromStdString(text);
    const int index = bytes.toInt(&number);
    return number && index > 0 && QByteArray::number(index) == bytes ? index : 0;
}

void DOnboardConfigs::bringLayersInStep()
{
    if (!m_page.m_xml)
        return;
    // The configuration file gone beside layers that hold configurations:
    // they are listed again rather than dropped.
    const bool listThere = QFileInfo(filePath(ConfigFile)).isFile();
    const QList<int> layerConfigs = listThere ? QList<int>() : layerIndices();
    if (!listThere && layerConfigs.isEmpty())
        return;
    QStringList remade;
    QStringList keptLayers;
    const xmlSaveWatch watch;
    {
        const xmlSaveBatchGroup batch = batchFiles();
        if (!layerConfigs.isEmpty())
            keptLayers = listConfigurationsAgain(layerConfigs);
        std::vector<std::string> keys;
        QList<QByteArray> configs;
        for (const auto &node : m_page.m_xml->SelectAllNodes(storePath(ConfigFile))) {
            keys.push_back(node.first);
            // What the layers hold under an index that is no number of
            // ours stays; no layer is made for it.
            if (const int index = ownIndex(node.first))
                configs << QByteArray::number(index);
        }
        // A configuration file emptied by hand says nothing about the layers.
        if (keys.empty())
            return;
        for (int file : {DefaultLayerFile, Fn1LayerFile}) {
            const std::string path = storePath(file);
            if (!QFileInfo(filePath(file)).exists()) {
                m_page.m_xml->CreateXmlFile(path);
                remade << DSaveOutcome::pathText(filePath(file));
            }
            m_page.m_xml->KeepNodes(path, keys);
            for (const QByteArray &key : configs) {
                if (m_page.m_xml->FindNode(path, key.constData()))
                    continue;
                m_page.m_xml->AddConfigNode(path, key.constData(), ("Profile" + key).constData(), "", "", 0);
                addDefaultItems(path, key.constData());
            }
        }
    }
    // Told once it is on disk; a write that failed is told as such, by the
    // notice for failed saves.
    if (watch.failed())
        return;
    if (!layerConfigs.isEmpty()) {
        QStringList listed;
        for (int index : layerConfigs)
            listed << QString::number(index);
        QString text = DDevicePage::tr("%1 was missing: the configurations %2 that the layers hold were listed again")
                           .arg(DSaveOutcome::pathText(filePath(ConfigFile)), listed.join(QStringLiteral(", ")));
        if (!keptLayers.isEmpty())
            text += QLatin1Char(' ')
                    + DDevicePage::tr("Entries the list cannot name were left out; the layers as they were are kept as %1.")
                          .arg(keptLayers.join(QStringLiteral(", ")));
        qWarning().noquote() << "On-board configuration file missing, listed again from the layers:" << listed;
        tellUntilSeen(text);
    }
    for (const QString &file : remade) {
        qWarning().noquote() << "On-board layer file missing, made again from the defaults:" << file;
        tellUntilSeen(DDevicePage::tr("%1 was missing: it was made again with the default keys").arg(file));
    }
}

QSet<int> DOnboardConfigs::usedIndices() const
{
    QSet<int> used;
    for (int file : {ConfigFile, DefaultLayerFile, Fn1LayerFile}) {
        for (const auto &node : m_page.m_xml->SelectAllNodes(storePath(file))) {
            const int index = QString::fromStdString(node.first).toInt();
            if (index > 0)
                used.insert(index);
        }
    }
    return used;
}

void DOnboardConfigs::showFilesIfNotSaved(const xmlSaveWatch &watch)
{
    // The selector went ahead of the files: it shows them again, and what
    // they name current is current.
    if (watch.failed())
        rebuildSelector();
}

void DOnboardConfigs::tellUntilSeen(const QString &text)
{
    // Through the window, which keeps it on screen until the user closes it.
    emit m_page.sigTellUser(text);
}

void DOnboardConfigs::toast(const QString &text)
{
    m_page.m_notice->showNotice(text, m_page.getNoticePoint());
}

void DOnboardConfigs::addDefaultItems(const std::string &layerPath, const char *key)
{
    const bool pad = fixedTextRead(m_page.m_currentDeviceInfo.hidName) == QLatin1String("QL7730VRGB");
    const DefaultItem *items = pad ? kPadDefaults : kDefaults;
    const int count = pad ? int(std::size(kPadDefaults)) : int(std::size(kDefaults));
    for (int n = 0; n < count; ++n)
        m_page.m_xml->AddKeyItem(layerPath, key, items[n].keyCode, items[n].keyChar, items[n].operateType, "1", "1",
                                 items[n].value);
}

void DOnboardConfigs::createDefaultOnboardConfig(int index)
{
    if (!m_page.m_xml)
        return;
    const QByteArray key = QByteArray::number(index);
    const QByteArray name = "Profile" + key;
    for (int file : {DefaultLayerFile, Fn1LayerFile})
        m_page.m_xml->AddConfigNode(storePath(file), key.constData(), name.constData(), "", "", 0);
    for (int file : {DefaultLayerFile, Fn1LayerFile})
        addDefaultItems(storePath(file), key.constData());
}

void DOnboardConfigs::deleteOnboardConfigLayers(int index)
{
    if (!m_page.m_xml)
        return;
    const QByteArray key = QByteArray::number(index);
    m_page.m_xml->DeleteNode(storePath(DefaultLayerFile), key.constData());
    m_page.m_xml->DeleteNode(storePath(Fn1LayerFile), key.constData());
}

bool DOnboardConfigs::nameTaken(const QString &name, int exceptIndex) const
{
    return m_onboardProfileIndexMap.contains(name) && m_onboardProfileIndexMap.value(name) != exceptIndex;
}

void DOnboardConfigs::onProfileCreateNew()
{
    debugLine("CreateNew");
    if (!m_page.m_xml)
        return;
    // The first index free from 1 up; one a layer still holds is not free,
    // or the new configuration would take over its keys and the layer
    // would carry the index twice.
    const QSet<int> used = usedIndices();
    int newIndex = 1;
    while (used.contains(newIndex))
        ++newIndex;
    const QString name = QStringLiteral("NewConfig%1").arg(newIndex);
    if (nameTaken(name, newIndex)) {
        toast(DDevicePage::tr("Config name already exists"));
        return;
    }
    const QByteArray key = QByteArray::number(newIndex);
    const xmlSaveWatch watch;
    {
        const xmlSaveBatchGroup batch = batchFiles();
        m_page.m_xml->AddMacroNode(storePath(ConfigFile), key.constData(), name.toStdString());
        createDefaultOnboardConfig(newIndex);
        QComboBox *combo = m_page.m_form->comboBox_OnboardProfile;
        combo->addItem(name, newIndex);
        m_onboardProfileIndexMap.insert(name, newIndex);
        combo->setCurrentText(name);
    }
    showFilesIfNotSaved(watch);
    if (m_onboardNotify)
        toast(DSaveOutcome::text(DDevicePage::tr("Create new config successful")));
}

QString DOnboardConfigs::exportFileName(const QString &configName)
{
    QString name = configName;
    for (QChar &c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    // "." and ".." name folders, not files.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name.replace(QLatin1Char('.'), QLatin1Char('_'));
    return name + QStringLiteral(".xml");
}

void DOnboardConfigs::onProfileExport()
{
    debugLine("Export");
    // Asked before the folder is: nothing the user chooses would help.
    if (!readyToPassOn(DSaveOutcome::PassedOn::Export, DDevicePage::tr("Export profile failed")))
        return;
    const QString folder =
        DialogProvider::instance()->getExistingDirectory(&m_page, DDevicePage::tr("Save directory"), m_page.m_desktopPath);
    if (folder.isEmpty()) {
        toast(DDevicePage::tr("Please select save directory first"));
        return;
    }
    if (!m_page.m_xml)
        return;
    // Built aside and put in place whole, so the file holds exactly the two
    // layers of this configuration whatever was there before.
    QTemporaryDir work;
    const std::string draft = (work.path() + QStringLiteral("/export.xml")).toLocal8Bit().toStdString();
    m_page.m_xml->CreateXmlFile(draft);
    const QByteArray key = QByteArray::number(m_page.m_onboardConfigIndex);
    m_page.m_xml->CopyConfigToFile(storePath(DefaultLayerFile), draft, key.constData(), false);
    m_page.m_xml->CopyConfigToFile(storePath(Fn1LayerFile), draft, key.constData(), true);
    QFile built(QString::fromLocal8Bit(draft.c_str()));
    const QString target = folder + QLatin1Char('/') + exportFileName(m_onboardProfileName);
    if (DSaveOutcome::failed() || !built.open(QIODevice::ReadOnly)
        || !AtomicFileWriter::write(target, built.readAll())) {
        toast(DDevicePage::tr("Export profile failed"));
        return;
    }
    toast(DDevicePage::tr("Export profile successful"));
}

void DOnboardConfigs::onProfileImport()
{
    const QString file = DialogProvider::instance()->getOpenFileName(
        &m_page, DDevicePage::tr("Open profile file"), m_page.m_desktopPath, DDevicePage::tr("Profile files(*.xml)"));
    if (file.isEmpty()) {
        toast(DDevicePage::tr("Please select import file first"));
        return;
    }
    if (!m_page.m_xml)
        return;
    // An export holds the Default layer's configuration and then the FN1
    // layer's; anything else would leave the layers out of step.
    const QFileInfo info(file);
    xmlInterface::NodeList nodes;
    if (info.isFile() && info.size() <= kMaxImportBytes)
        nodes = m_page.m_xml->SelectAllNodes(file.toLocal8Bit().toStdString());
    const std::string source = file.toLocal8Bit().toStdString();
    bool valid = nodes.size() == 2;
    for (const auto &node : nodes) {
        qDebug().noquote() << " key:" << QString::fromStdString(node.first) << " Value:"
                           << QString::fromUtf8(node.second.c_str());
        const std::shared_ptr<TiXmlElement> element = m_page.m_xml->FindNode(source, node.first.c_str());
        valid = valid && element && element->ValueStr() == "config";
    }
    if (!valid) {
        toast(DDevicePage::tr("The file is not a valid config file"));
        return;
    }
    int highest = 0;
    for (int index : usedIndices())
        highest = qMax(highest, index);
    const int newIndex = highest + 1;
    const QString name = QStringLiteral("NewConfig%1").arg(newIndex);
    if (nameTaken(name, newIndex)) {
        toast(DDevicePage::tr("Config name already exists"));
        return;
    }
    const xmlSaveWatch watch;
    {
        const xmlSaveBatchGroup batch = batchFiles();
        m_page.m_xml->CopyConfigToFileWithIndex(storePath(DefaultLayerFile), newIndex, source, nodes[0].first.c_str());
        m_page.m_xml->CopyConfigToFileWithIndex(storePath(Fn1LayerFile), newIndex, source, nodes[1].first.c_str());
        const QByteArray key = QByteArray::number(newIndex);
        m_page.m_xml->AddMacroNode(storePath(ConfigFile), key.constData(), name.toStdString());
    }
    if (!watch.failed()) {
        const QSignalBlocker blocker(m_page.m_form->comboBox_OnboardProfile);
        m_page.m_form->comboBox_OnboardProfile->addItem(name, newIndex);
        m_onboardProfileIndexMap.insert(name, newIndex);
    }
    toast(DSaveOutcome::text(DDevicePage::tr("Import profile successful")));
}

void DOnboardConfigs::onProfileDelete()
{
    if (m_onboardProfileIndexMap.size() <= 1) {
        toast(DDevicePage::tr("Need keep at least one config"));
        return;
    }
    debugLine("Delete");
    if (!m_page.m_xml)
        return;
    const int index = m_page.m_onboardConfigIndex;
    const QByteArray key = QByteArray::number(index);
    const xmlSaveWatch watch;
    {
        // The configuration goes from the three files and the first one
        // left is named current, each file written once.
        const xmlSaveBatchGroup batch = batchFiles(Step::Removing);
        m_page.m_xml->DeleteNode(storePath(ConfigFile), key.constData());
        deleteOnboardConfigLayers(index);
        QComboBox *combo = m_page.m_form->comboBox_OnboardProfile;
        QString first;
        {
            const QSignalBlocker blocker(combo);
            m_onboardProfileIndexMap.remove(m_onboardProfileName);
            combo->removeItem(combo->findData(index));
            first = m_onboardProfileIndexMap.firstKey();
            combo->setCurrentText(first);
        }
        onComboxCurrentIndexChanged(first);
    }
    showFilesIfNotSaved(watch);
    toast(DSaveOutcome::text(DDevicePage::tr("Delete config successful")));
}

void DOnboardConfigs::onProfileRestore()
{
    debugLine("Restore");
    {
        const xmlSaveBatchGroup batch = batchFiles();
        deleteOnboardConfigLayers(m_page.m_onboardConfigIndex);
        createDefaultOnboardConfig(m_page.m_onboardConfigIndex);
    }
    m_page.m_onboardKeyEditor->refreshOnboardKeyTexts();
    toast(DSaveOutcome::text(DDevicePage::tr("Restore config successful")));
}

void DOnboardConfigs::onProfileModifyName()
{
    debugLine("ModifyName");
    Ui_DDevicePage *form = m_page.m_form;
    form->stackedWidget_Onboard->setCurrentWidget(form->page_OnboardModifyName);
    form->lineEdit_OnboardModifyProfileName->setText(form->comboBox_OnboardProfile->currentText());
}

void DOnboardConfigs::onOnboardSave()
{
    Ui_DDevicePage *form = m_page.m_form;
    const QString name = form->lineEdit_OnboardModifyProfileName->text();
    if (name.isEmpty()) {
        toast(DDevicePage::tr("Config name can't be empty"));
        return;
    }
    const int index = m_page.m_onboardConfigIndex;
    if (nameTaken(name, index)) {
        toast(DDevicePage::tr("Config name already exists"));
        return;
    }
    const xmlSaveWatch watch;
    if (m_page.m_xml) {
        const QByteArray key = QByteArray::number(index);
        m_page.m_xml->RenameNode(storePath(ConfigFile), key.constData(), name.toUtf8().toStdString());
    }
    // The selector follows the file: a name that did not reach it is not
    // shown, and the rename page stays with the text for another try.
    if (watch.failed()) {
        watch.claim();
        toast(DSaveOutcome::failureText());
        return;
    }
    m_onboardProfileIndexMap.remove(m_onboardProfileName);
    m_onboardProfileIndexMap.insert(name, index);
    m_onboardProfileName = name;
    form->stackedWidget_Onboard->setCurrentWidget(form->page_OnboardOperate);
    {
        const QSignalBlocker blocker(form->comboBox_OnboardProfile);
        form->comboBox_OnboardProfile->setItemText(form->comboBox_OnboardProfile->currentIndex(), name);
    }
    toast(DSaveOutcome::text(DDevicePage::tr("Modify config name successful")));
}

void DOnboardConfigs::onOnboardCancel()
{
    m_page.m_form->stackedWidget_Onboard->setCurrentWidget(m_page.m_form->page_OnboardOperate);
}

void DOnboardConfigs::onComboxCurrentIndexChanged(const QString &name)
{
    if (!m_onboardProfileIndexMap.contains(name))
        return;
    m_onboardProfileName = name;
    const int index = m_onboardProfileIndexMap.value(name);
    m_page.m_onboardConfigIndex = index;
    qDebug().noquote() << "------------ *** On-board [ComboxCurrentIndexChanged] *** -------------strCurrentText:"
                       << name << "  currentOnboardProfileIndex:" << index;
    if (m_page.m_xml)
        m_page.m_xml->SetProfileIndex(storePath(ConfigFile), index);
    m_page.m_onboardKeyDec = -1;
    m_page.m_onboardKeyCharacter.clear();
    giveKeyPagesIndex(index);
    m_page.m_onboardKeyEditor->refreshOnboardKeyTexts();
}

void DOnboardConfigs::giveKeyPagesIndex(int index)
{
    DKeyFunctionPageBase *const pages[] = {
        m_page.m_macroCmdPage,   m_page.m_changeKeyPage,   m_page.m_keyCombinationPage, m_page.m_multimediaPage,
        m_page.m_mouseKeyPage,   m_page.m_keyDisablePage,  m_page.m_keyWithTextPage,    m_page.m_changProfilePage,
        m_page.m_keyWithAppPage, m_page.m_resetDefaultPage, m_page.m_hotKeyPage};
    for (DKeyFunctionPageBase *keyPage : pages)
        keyPage->setProfileIndex(index);
}

void DOnboardConfigs::rebuildSelector()
{
    QComboBox *combo = m_page.m_form->comboBox_OnboardProfile;
    QString current;
    {
        const QSignalBlocker blocker(combo);
        combo->clear();
        m_onboardProfileIndexMap.clear();
        if (!m_page.m_xml)
            return;
        xmlInterface::NodeList nodes = m_page.m_xml->SelectAllNodes(storePath(ConfigFile));
        // A configuration file that could not be made again (a folder the
        // user may not write): the configurations the layers hold are shown
        // as the list would name them, the first current.
        if (!QFileInfo(filePath(ConfigFile)).isFile()) {
            for (int index : layerIndices())
                nodes.emplace_back(std::to_string(index), listedName(index).toStdString());
        }
        const int stored = m_page.m_xml->GetProfileIndex(storePath(ConfigFile));
        QMap<int, QString> names;
        for (const auto &node : nodes) {
            const QString indexText = QString::fromStdString(node.first);
            const QString name = QString::fromUtf8(node.second.c_str());
            qDebug().noquote() << "------------------------ *** index:" << indexText << "  name:" << name;
            // A hand-edited file may repeat a name; the first keeps it.
            if (m_onboardProfileIndexMap.contains(name))
                continue;
            combo->addItem(name, indexText.toInt());
            m_onboardProfileIndexMap.insert(name, indexText.toInt());
            names.insert(indexText.toInt(), name);
        }
        // A stored index that names no configuration (edited by hand) makes
        // the first one current, so that the keys shown are some
        // configuration's.
        current = names.value(stored, names.isEmpty() ? QString() : names.first());
        combo->setCurrentText(current);
    }
    onComboxCurrentIndexChanged(current);
}

void DOnboardConfigs::showOnboardExplain()
{
    auto *panel = new onboardExplainDia(&m_page);
    panel->setWindowOpacity(1);
    auto *popup = new ArrowWidget(ArrowWidget::ArrowUp);
    popup->setFixedSize(460, 510);
    popup->setArrowPos(403);
    popup->setContentWidget(panel);
    // Just below the button, the arrow under its centre. A pop-up over the
    // button would take the pointer from it: the button would get a leave,
    // hide the pop-up, get an enter again, and so on, many times a second.
    QWidget *button = m_page.m_form->toolButton_Explain;
    popup->placeBeside(button, QPoint(button->width() / 2, button->height()));
    // The pop-up has no parent: the previous one goes when it is replaced.
    if (m_page.m_popupWidget && !m_page.m_popupWidget->parent())
        m_page.m_popupWidget->deleteLater();
    m_page.m_popupWidget = popup;
    popup->show();
}

// The on-board configuration file and its two layer files change together:
// a write that fails for any of them changes none, a save killed between
// its renames or syncs leaves files that the next load brings into step
// (the layers name exactly the configurations the configuration file names,
// each once), and a layer file that is gone is made again.
#include "config/DDataManager.h"
#include "config/xmlInterface.h"
#include "devicepage/devicePageFixture.h"
#include "fileSizeLimit.h"
#include "onboard/onboardFileFaults.h"
#include "onboard/onboardTestSupport.h"
#include "platform/AtomicFileWriter.h"
#include "readOnlyFolder.h"
#include "testFile.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/DKeyFunctionController.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"
#include "ui/mainwidget/devicePage/keyFunction/KeyFunctionMenu.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardConfigs.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardKeyEditor.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardLayouts.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardPage.h"
#include "ui_DDevicePage.h"
#include "widgets/DSaveOutcome.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <tinyxml.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const char *const kSerial = "Q1w2E3r4T5y6U7i8O9p0A1s2D3f4G5h6";
const char *const kFileNames[3] = {"zandroOnboardProFile.xml", "OnboardDefaultProFile.xml", "OnboardFN1ProFile.xml"};

// The index of every root child of a file, in file order; false when the
// file is missing or does not parse.
bool indicesOf(const QString &path, QStringList *indices)
{
    TiXmlDocument document;
    if (!document.LoadFile(QFile::encodeName(path).constData()) || !document.RootElement())
        return false;
    indices->clear();
    for (const TiXmlElement *e = document.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement())
        *indices << QString::fromUtf8(e->Attribute("index") ? e->Attribute("index") : "");
    return true;
}

// Empty when the three files parse and the layers name exactly the
// configurations of the configuration file, each once; else what is wrong.
// configs: the configurations, in file order.
QString checkInStep(const QString &folder, QStringList *configs)
{
    QStringList lists[3];
    for (int n = 0; n < 3; ++n) {
        if (!indicesOf(folder + "/" + kFileNames[n], &lists[n]))
            return QString("%1 is missing or does not parse").arg(kFileNames[n]);
        if (lists[n].removeDuplicates() > 0)
            return QString("%1 carries an index twice").arg(kFileNames[n]);
    }
    *configs = lists[0];
    QStringList sorted = lists[0];
    sorted.sort();
    for (int n = 1; n < 3; ++n) {
        lists[n].sort();
        if (lists[n] != sorted)
            return QString("%1 holds %2 where the configurations are %3")
                .arg(kFileNames[n], lists[n].join(','), sorted.join(','));
    }
    return QString();
}

} // namespace

class TestOnboardFiles : public QObject
{
    Q_OBJECT
public:
    // The child: the keyboard loaded on a device page and, but for a first
    // switch, put into on-board mode (the load that repairs the files);
    // then the action with the count armed. Prints the count.
    static int runChild(const QString &action, Kind kind, int killAt);

private slots:
    void initTestCase();
    void init();

    void killedGroupSave_data();
    void killedGroupSave();
    void failedWriteChangesNoFile_data();
    void failedWriteChangesNoFile();
    void layersBroughtInStep_data();
    void layersBroughtInStep();
    void fn1KeyToldAfterItsWrite();
    void repairToldOnceOnDisk_data();
    void repairToldOnceOnDisk();
    void missingConfigurationFileListedAgain_data();
    void missingConfigurationFileListedAgain();
    void newIndexSkipsALayersOrphan();
    void failedRenameLeavesNamesChoosable();
    void fn1KeyWholeAfterAFailedRename_data();
    void fn1KeyWholeAfterAFailedRename();
    void readOnlyFolderShowsTheFiles_data();
    void readOnlyFolderShowsTheFiles();

private:
    static QStringList selectorItems(const DDevicePage &page)
    {
        QStringList shown;
        for (int n = 0; n < page.m_form->comboBox_OnboardProfile->count(); ++n)
            shown << page.m_form->comboBox_OnboardProfile->itemText(n);
        return shown;
    }
    // As the user renames the current configuration: the rename page, a
    // name, Save.
    static void renameCurrent(DDevicePage &page, const QString &name)
    {
        page.m_onboardConfigs->onProfileModifyName();
        page.m_form->lineEdit_OnboardModifyProfileName->setText(name);
        page.m_form->pushButton_OnboardSave->click();
    }
    // The key pages of the left panel that save on-board, by the name of
    // their rows: the menu entry that opens each, then what the user does
    // there that saves at once, a click on one of the page's buttons or
    // keys captured for it.
    struct LeftPanelPage
    {
        const char *action;
        int menuId;
        const char *button;
        QVector<int> capturedKeys;
    };
    static const QVector<LeftPanelPage> &leftPanelPages()
    {
        static const QVector<LeftPanelPage> pages{
            {"left empty", KeyMenuDefault, "pushButton_OK", {}},
            {"left macro", KeyMenuMacro, "radioButton_playKeyPressRelStop", {}},
            {"left remap", KeyMenuRemapKey, nullptr, {4}},
            {"left mouse", KeyMenuMouse, "radioButton_mouseRight", {}},
            {"left multimedia", KeyMenuMultimedia, "radioButton_mute", {}},
            // Left Ctrl, then A.
            {"left combination", KeyMenuCombinationKey, nullptr, {224, 4}},
        };
        return pages;
    }
    static const LeftPanelPage *leftPanelPage(const QString &action)
    {
        for (const LeftPanelPage &left : leftPanelPages()) {
            if (action == QLatin1String(left.action))
                return &left;
        }
        return nullptr;
    }
    // As the user picks the FN1 key (Caps) on the FN1 layer, the left
    // panel open on the page the on-board editor starts with (Default) or
    // on the action's page from the menu; then what saves. False when the
    // action names no page or the macro page has no macro to offer.
    static bool pickOnLeftPanel(DDevicePage &page, const QString &action, int layer = 1)
    {
        const LeftPanelPage *left = leftPanelPage(action);
        if (!left)
            return false;
        // The macro page offers the macros of the macro file.
        if (left->menuId == KeyMenuMacro && !addMacro(*page.m_xml, page.m_macroFilePath))
            return false;
        page.m_onboardLayer = layer;
        page.m_onboardKeyEditor->resetOnboardKeyView();
        page.m_keyPageKind = 10;
        QTest::mouseClick(page.m_onboardPage->getKeyButtonMap().value(57), Qt::LeftButton);
        if (left->menuId != KeyMenuDefault)
            page.onCurIndexChanged_Key(left->menuId);
        return true;
    }
    static bool saveOnLeftPanel(DDevicePage &page, const QString &action)
    {
        const LeftPanelPage *left = leftPanelPage(action);
        if (!left)
            return false;
        if (left->button) {
            auto *button = page.m_keyFunctions->pageOfMenuId(left->menuId)->findChild<QAbstractButton *>(left->button);
            if (!button)
                return false;
            button->click();
        }
        // As the soft keyboard hands its keys to the page whose capture
        // field has the focus.
        if (!left->capturedKeys.isEmpty())
            page.m_isKeyCaptureFocus = true;
        for (int key : left->capturedKeys)
            page.onSoftKeyboardClicked(key, QString());
        return true;
    }
    // A macro in the macro file, made when the file has none.
    static bool addMacro(xmlInterface &xml, const QString &macroFile)
    {
        const std::string path = macroFile.toStdString();
        if (!QFileInfo::exists(macroFile) && !xml.CreateXmlFile(path))
            return false;
        return !xml.SelectAllNodes(path).empty() || xml.AddMacroNode(path, "1", "Jump");
    }
    // A child in home; its output, or empty when it did not end normally.
    QByteArray child(const QString &home, const QString &action, const QString &kill = QString(), bool *killed = nullptr);
    QString onboardFolder(const QString &home) const;
    // The files each action of the kill table starts from.
    QMap<QString, QString> startFolders() const
    {
        QMap<QString, QString> starts{{"switch", m_fresh}, {"create", m_one}, {"delete", m_two}, {"empty", m_fn1}};
        for (const LeftPanelPage &left : leftPanelPages())
            starts.insert(left.action, m_fn1);
        return starts;
    }
    std::unique_ptr<LoadedPage> load();

    QTemporaryDir m_templates;
    // The files before a first switch, with one configuration, with two,
    // with one whose FN1 key is Caps.
    QString m_fresh, m_one, m_two, m_fn1;
    // The renames and syncs of each action, counted in a run to its end.
    QMap<QString, QPair<int, int>> m_counts;
    xmlInterface m_xml;
    QString m_macroPath;
};

int TestOnboardFiles::runChild(const QString &action, Kind kind, int killAt)
{
    int argc = 1;
    char name[] = "test_onboardfiles";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    const QString macroPath = DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/zandroMacro.xml");
    QDir().mkpath(DDataManager::getInstance()->getUserConfigDir());
    xmlInterface xml;
    if (!QFileInfo::exists(macroPath))
        xml.CreateXmlFile(macroPath.toStdString());
    auto loaded = loadPage<LoadedPage>(QStringLiteral("VR43RGB"), kSerial, macroPath, &xml);
    QTest::qWait(50);
    DDevicePage &page = loaded->page;
    if (action != QLatin1String("switch") && action != QLatin1String("app"))
        page.onCurIndexChangedSelMode(1);
    const QString folder = QFileInfo(page.getProfileFilePath()).path();
    if (action == QLatin1String("restart")) {
        // What this start found once it loaded the files, then what the
        // next configuration made leaves.
        for (const char *step : {"loaded", "created"}) {
            if (std::strcmp(step, "created") == 0)
                page.m_onboardConfigs->onProfileCreateNew();
            QStringList configs;
            const QString fault = checkInStep(folder, &configs);
            std::printf("%s|%s|%s\n", step, qPrintable(fault), qPrintable(configs.join(',')));
        }
        std::fflush(stdout);
        return 0;
    }
    // "FN1 key, its layer not replaced, then …": Caps made the FN1 key on
    // the Default layer while the FN1 layer's file cannot be replaced (the
    // change saved in part); once it can, the Default layer's Caps emptied
    // by its menu ("empty") or changed from the left panel ("left …"), or
    // nothing done; then the program ends.
    const QString afterFn1 = QStringLiteral("FN1 key, its layer not replaced, then ");
    if (action.startsWith(afterFn1)) {
        const QString then = action.mid(afterFn1.size());
        page.m_onboardLayer = 0;
        page.m_onboardKeyDec = 57;
        page.m_onboardKeyCharacter = QStringLiteral("Caps");
        g_failRenameOf = kFileNames[2];
        page.m_onboardLayouts->setFn1Key();
        g_failRenameOf.clear();
        if (noticeText(page) != DSaveOutcome::partlySavedText())
            return 1;
        if (then == QLatin1String("empty"))
            page.m_onboardKeyEditor->onEmptyForKey();
        else if (then != QLatin1String("nothing")
                 && (!pickOnLeftPanel(page, then, 0) || !saveOnLeftPanel(page, then)))
            return 1;
        std::printf("done\n");
        std::fflush(stdout);
        return 0;
    }
    // "empty": the FN1 key (Caps) emptied on the FN1 layer by its menu;
    // "left …": changed there from the left panel.
    page.m_onboardLayer = 1;
    page.m_onboardKeyDec = 57;
    if (action.startsWith(QLatin1String("left ")) && !pickOnLeftPanel(page, action))
        return 1;
    g_killKind = kind;
    g_killAt = killAt;
    g_armed = true;
    if (action == QLatin1String("switch"))
        page.onCurIndexChangedSelMode(1);
    else if (action == QLatin1String("create"))
        page.m_onboardConfigs->onProfileCreateNew();
    else if (action == QLatin1String("delete"))
        page.m_onboardConfigs->onProfileDelete();
    else if (action == QLatin1String("empty"))
        page.m_onboardKeyEditor->onEmptyForKey();
    else if (action.startsWith(QLatin1String("left ")) && !saveOnLeftPanel(page, action))
        return 1;
    g_armed = false;
    std::printf("renames %d syncs %d\n", g_renames, g_syncs);
    std::fflush(stdout);
    return 0;
}

QByteArray TestOnboardFiles::child(const QString &home, const QString &action, const QString &kill, bool *killed)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    QStringList arguments{QStringLiteral("--onboard-child"), action};
    if (!kill.isEmpty())
        arguments << kill;
    process.start(QCoreApplication::applicationFilePath(), arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
    }
    const bool crashed = process.exitStatus() == QProcess::CrashExit;
    if (killed)
        *killed = crashed;
    return crashed || process.exitCode() != 0 ? QByteArray() : process.readAllStandardOutput();
}

QString TestOnboardFiles::onboardFolder(const QString &home) const
{
    return home + "/data/" + QCoreApplication::applicationName() + "/UserConfig/VR43RGB/" + QLatin1String(kSerial);
}

void TestOnboardFiles::initTestCase()
{
    m_macroPath = setUpDevicePageTests({{"VR43RGB", "VR43 RGB"}, {"QL7730VRGB", "QL7730 RGB"}});
    m_fresh = m_templates.filePath("fresh");
    m_one = m_templates.filePath("one");
    m_two = m_templates.filePath("two");
    QVERIFY(!child(m_fresh, "app").isEmpty());
    QVERIFY(QFileInfo(onboardFolder(m_fresh) + "/zandroProFile.xml").isFile());
    QVERIFY(copyFolder(m_fresh, m_one));
    QVERIFY(!child(m_one, "load").isEmpty());
    QVERIFY(copyFolder(m_one, m_two));
    QVERIFY(!child(m_two, "create").isEmpty());
    // Keys of configuration 2 of the user's own, in both layers: a delete
    // cut short must not leave it back with default keys.
    for (const char *layer : {kFileNames[1], kFileNames[2]})
        QVERIFY(m_xml.AddKeyItem((onboardFolder(m_two) + "/" + layer).toStdString(), "2", "30", "1", "0", "1", "1", "-20"));
    m_fn1 = m_templates.filePath("fn1");
    QVERIFY(copyFolder(m_one, m_fn1));
    for (const char *layer : {kFileNames[1], kFileNames[2]}) {
        const std::string path = (onboardFolder(m_fn1) + "/" + layer).toStdString();
        m_xml.DeleteKeyItem(path, "1", "57");
        QVERIFY(m_xml.AddKeyItem(path, "1", "57", "Caps", "0", "1", "1", "-20"));
    }
    for (const char *layer : {kFileNames[1], kFileNames[2]})
        QCOMPARE(itemsOf(m_xml, onboardFolder(m_fn1) + "/" + layer, 1).filter(QRegularExpression("^57 ")),
                 QStringList{"57 0 -20"});
    QStringList configs;
    QCOMPARE(checkInStep(onboardFolder(m_one), &configs), QString());
    QCOMPARE(configs, QStringList({"1"}));
    QCOMPARE(checkInStep(onboardFolder(m_two), &configs), QString());
    QCOMPARE(configs, QStringList({"1", "2"}));

    // Each action run to its end, counted: the table kills it at each of
    // its renames and syncs. Whether the count is right is a row of the
    // table, so that one action wrong fails that action's row alone.
    const QMap<QString, QString> starts = startFolders();
    for (auto start = starts.begin(); start != starts.end(); ++start) {
        QTemporaryDir home;
        QVERIFY(copyFolder(start.value(), home.path()));
        const QList<QByteArray> words = child(home.path(), start.key()).trimmed().split(' ');
        QVERIFY2(words.size() == 4, qPrintable(start.key()));
        m_counts[start.key()] = {words.at(1).toInt(), words.at(3).toInt()};
    }
}

void TestOnboardFiles::init()
{
    emptyUserConfig();
    AtomicFileWriter::setFailAfterBytes(-1);
}

std::unique_ptr<LoadedPage> TestOnboardFiles::load()
{
    auto loaded = loadPage(QStringLiteral("VR43RGB"), kSerial, m_macroPath, &m_xml);
    loaded->page.onCurIndexChangedSelMode(1);
    return loaded;
}

void TestOnboardFiles::killedGroupSave_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("kill"); // empty: the action runs to its end
    // The configurations either before or after the action.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QMap<QString, QPair<QStringList, QStringList>> outcomes{{"switch", {{"1"}, {"1"}}},
                                                            {"create", {{"1"}, {"1", "2"}}},
                                                            {"delete", {{"1", "2"}, {"1"}}},
                                                            {"empty", {{"1"}, {"1"}}}};
    for (const LeftPanelPage &left : leftPanelPages())
        outcomes.insert(left.action, {{"1"}, {"1"}});
    for (auto action = m_counts.begin(); action != m_counts.end(); ++action) {
        const auto outcome = outcomes.value(action.key());
        QTest::addRow("%s, run to its end", qPrintable(action.key()))
            << action.key() << QString() << outcome.first << outcome.second;
        for (int n = 1; n <= action.value().first; ++n)
            QTest::addRow("%s, killed at rename %d", qPrintable(action.key()), n)
                << action.key() << QString("rename:%1").arg(n) << outcome.first << outcome.second;
        for (int n = 1; n <= action.value().second; ++n)
            QTest::addRow("%s, killed at sync %d", qPrintable(action.key()), n)
                << action.key() << QString("sync:%1").arg(n) << outcome.first << outcome.second;
    }
}

void TestOnboardFiles::killedGroupSave()
{
    QFETCH(QString, action);
    QFETCH(QString, kill);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QTemporaryDir home;
    const QString start = startFolders().value(action);
    QVERIFY(copyFolder(start, home.path()));
    bool killed = false;
    const QByteArray output = child(home.path(), action, kill, &killed);
    if (kill.isEmpty()) {
        // The files that change (the three, or the two layers for the FN1
        // key), each written once.
        const QList<QByteArray> words = output.trimmed().split(' ');
        QCOMPARE(words.size(), 4);
        QCOMPARE(words.at(1).toInt(), action == "empty" || action.startsWith("left ") ? 2 : 3);
    } else {
        QVERIFY2(killed, "the action ended before the kill point");
    }

    // One start that opens the on-board page, and a configuration made
    // after it: it gets an index of its own in all three files.
    const QList<QByteArray> lines = child(home.path(), "restart").trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    const QList<QByteArray> loaded = lines.at(0).split('|');
    const QList<QByteArray> created = lines.at(1).split('|');
    QCOMPARE(loaded.size(), 3);
    QCOMPARE(created.size(), 3);
    QCOMPARE(QString(loaded.at(1)), QString());
    const QStringList configs = QString(loaded.at(2)).split(',');
    QVERIFY2(configs == after || (configs == before && !kill.isEmpty()), loaded.at(2).constData());
    QCOMPARE(QString(created.at(1)), QString());
    QCOMPARE(QString(created.at(2)).split(',').size(), configs.size() + 1);
    // The FN1 key is in both layers or in neither.
    if (action == "empty" || action.startsWith("left ")) {
        const bool inDefault = itemsOf(m_xml, onboardFolder(home.path()) + "/" + kFileNames[1], 1).contains("57 0 -20");
        const bool inFn1 = itemsOf(m_xml, onboardFolder(home.path()) + "/" + kFileNames[2], 1).contains("57 0 -20");
        QVERIFY2(inDefault == inFn1, inDefault ? "FN1 key left in the Default layer alone" : "FN1 key left in the FN1 layer alone");
        return;
    }
    // Every configuration that was there before and is still there has
    // the keys it had.
    for (const QString &config : configs) {
        if (action == "switch" || !before.contains(config))
            continue;
        for (const char *layer : {kFileNames[1], kFileNames[2]}) {
            const QStringList had = itemsOf(m_xml, onboardFolder(start) + "/" + layer, config.toInt());
            QVERIFY(!had.isEmpty());
            QCOMPARE(itemsOf(m_xml, onboardFolder(home.path()) + "/" + layer, config.toInt()), had);
        }
    }
}

void TestOnboardFiles::failedWriteChangesNoFile_data()
{
    QTest::addColumn<QString>("action");
    // The file whose write fails; "limit": a file-size limit with room for
    // the small configuration file and not for the layers.
    QTest::addColumn<QString>("failing");
    QByteArrayList actions{"create", "delete", "restore", "fast layout", "FN1 key", "empty FN1", "rename"};
    for (const LeftPanelPage &left : leftPanelPages())
        actions << QByteArray(left.action) + " FN1";
    for (const QByteArray &name : qAsConst(actions)) {
        const char *action = name.constData();
        for (const char *file : kFileNames) {
            // Only create and delete change the configuration file; a fast
            // layout on the FN1 layer changes that layer alone.
            const bool listChanges = std::strcmp(action, "create") == 0 || std::strcmp(action, "delete") == 0
                                     || std::strcmp(action, "rename") == 0;
            if ((file == kFileNames[0]) != listChanges && std::strcmp(action, "rename") == 0)
                continue;
            if (file == kFileNames[0] && !listChanges)
                continue;
            if (file == kFileNames[1] && std::strcmp(action, "fast layout") == 0)
                continue;
            QTest::addRow("%s, %s fails", action, file) << action << file;
        }
    }
    QTest::newRow("create, file-size limit") << "create" << "limit";
    QTest::newRow("delete, file-size limit") << "delete" << "limit";
}

void TestOnboardFiles::failedWriteChangesNoFile()
{
    QFETCH(QString, action);
    QFETCH(QString, failing);
    auto loaded = load();
    DDevicePage &page = loaded->page;
    page.m_onboardConfigs->onProfileCreateNew();
    // Configuration 1 current, Caps its FN1 key in both layers, so that
    // every action has something to change in each file it writes.
    page.m_form->comboBox_OnboardProfile->setCurrentText("NewConfig1");
    for (int layer : {1, 2}) {
        m_xml.DeleteKeyItem(page.m_onboardFilePaths[layer].toStdString(), "1", "57");
        m_xml.AddKeyItem(page.m_onboardFilePaths[layer].toStdString(), "1", "57", "Caps", "0", "1", "1", "-20");
    }
    page.m_onboardLayer = 1;
    page.m_onboardKeyEditor->resetOnboardKeyView();
    const bool onFn1Key = action.endsWith("FN1");
    page.m_onboardKeyDec = onFn1Key ? 57 : 58;
    page.m_onboardKeyCharacter = onFn1Key ? "Caps" : "F1";
    if (action.startsWith("left "))
        QVERIFY(pickOnLeftPanel(page, action.chopped(4)));
    const QString capBefore = page.m_onboardPage->getKeyButtonMap().value(57)->getShowText();
    QVERIFY(!capBefore.isEmpty());
    QByteArray before[3];
    for (int n = 0; n < 3; ++n)
        before[n] = readWholeFile(page.m_onboardFilePaths[n]);
    const QStringList listed{"NewConfig1", "NewConfig2"};

    bool driven = true;
    {
        std::unique_ptr<FileSizeLimit> limit;
        if (failing == "limit") {
            QVERIFY(before[0].size() + 200 < before[2].size());
            limit = std::make_unique<FileSizeLimit>(before[0].size() + 100);
        } else {
            g_failSyncOf = failing.toUtf8();
        }
        if (action == "create")
            page.m_onboardConfigs->onProfileCreateNew();
        else if (action == "delete")
            page.m_onboardConfigs->onProfileDelete();
        else if (action == "restore")
            page.m_onboardConfigs->onProfileRestore();
        else if (action == "fast layout")
            page.m_onboardLayouts->applyOnboardFastLayout(DOnboardLayouts::Dvorak);
        else if (action == "empty FN1")
            page.m_onboardKeyEditor->onEmptyForKey();
        else if (action.startsWith("left "))
            driven = saveOnLeftPanel(page, action.chopped(4));
        else if (action == "rename")
            renameCurrent(page, "Mine");
        else
            page.m_onboardLayouts->setFn1Key();
        g_failSyncOf.clear();
    }
    QVERIFY(driven);
    for (int n = 0; n < 3; ++n)
        QVERIFY2(readWholeFile(page.m_onboardFilePaths[n]) == before[n], kFileNames[n]);
    const QString folder = QFileInfo(page.m_onboardFilePaths[0]).path();
    QCOMPARE(QDir(folder).entryList(QDir::Hidden | QDir::Files).filter(".tmp-"), QStringList());
    QCOMPARE(noticeText(page), DSaveOutcome::failureText());
    // The selector and the caps show what the files hold.
    QCOMPARE(selectorItems(page), listed);
    QCOMPARE(page.m_onboardPage->getKeyButtonMap().value(57)->getShowText(), capBefore);
}

void TestOnboardFiles::fn1KeyWholeAfterAFailedRename_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("fn1"); // Caps is the FN1 key after the next start
    QTest::newRow("nothing") << "nothing" << true;
    QTest::newRow("emptied by its menu") << "empty" << false;
    for (const LeftPanelPage &left : leftPanelPages())
        QTest::addRow("changed from the left panel's %s page", left.action + 5) << QString(left.action) << false;
}

// The FN1 key set while the FN1 layer could not be replaced: that layer's
// rename waits. Whatever the user does next to the key on the Default
// layer, once the program has ended and started again the key is the FN1
// key in both layers or in neither, as the user left it.
void TestOnboardFiles::fn1KeyWholeAfterAFailedRename()
{
    QFETCH(QString, then);
    QFETCH(bool, fn1);
    QTemporaryDir home;
    QVERIFY(copyFolder(m_one, home.path()));
    const QString folder = onboardFolder(home.path());
    QVERIFY(!itemsOf(m_xml, folder + "/" + kFileNames[1], 1).contains("57 0 -20"));
    QCOMPARE(child(home.path(), "FN1 key, its layer not replaced, then " + then).trimmed(), QByteArray("done"));
    QCOMPARE(child(home.path(), "restart").split('|').value(1), QByteArray());
    const bool inDefault = itemsOf(m_xml, folder + "/" + kFileNames[1], 1).contains("57 0 -20");
    const bool inFn1 = itemsOf(m_xml, folder + "/" + kFileNames[2], 1).contains("57 0 -20");
    QVERIFY2(inDefault == inFn1, inDefault ? "FN1 key left in the Default layer alone" : "FN1 key left in the FN1 layer alone");
    QCOMPARE(inDefault, fn1);
    QCOMPARE(QDir(folder).entryList(QDir::Hidden | QDir::Files).filter(".tmp-"), QStringList());
}

void TestOnboardFiles::layersBroughtInStep_data()
{
    QTest::addColumn<QStringList>("removed");  // layer files removed
    QTest::addColumn<QByteArray>("defaultLayer"); // written in place of the Default layer, when not empty
    QTest::addColumn<bool>("told");
    QTest::newRow("FN1 layer gone") << QStringList{"OnboardFN1ProFile.xml"} << QByteArray() << true;
    QTest::newRow("Default layer gone") << QStringList{"OnboardDefaultProFile.xml"} << QByteArray() << true;
    QTest::newRow("both layers gone") << QStringList{"OnboardDefaultProFile.xml", "OnboardFN1ProFile.xml"}
                                      << QByteArray() << true;
    // What a Create New cut between its renames used to leave: a layer
    // with a configuration that the configuration file does not name, in
    // one case twice, and configuration 2 missing from the other layer.
    QTest::newRow("layer ahead of the configuration file")
        << QStringList() << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n"
                                       "<config index=\"1\" name=\"Profile1\"><macro><item keyCode=\"57\" keyChar=\"Caps\" "
                                       "operateType=\"0\" repeatNum=\"1\" mode=\"1\" Value=\"-20\" /></macro></config>\n"
                                       "<config index=\"3\" name=\"Profile3\"><macro /></config>\n"
                                       "<config index=\"3\" name=\"Profile3\"><macro /></config>\n"
                                       "<config index=\"1\" name=\"Again\"><macro /></config>\n</Parameters>\n")
        << false;
}

void TestOnboardFiles::layersBroughtInStep()
{
    QFETCH(QStringList, removed);
    QFETCH(QByteArray, defaultLayer);
    QFETCH(bool, told);
    auto loaded = load();
    DDevicePage &page = loaded->page;
    page.m_onboardConfigs->onProfileCreateNew();
    const QString folder = QFileInfo(page.m_onboardFilePaths[0]).path();
    const QByteArray configFile = readWholeFile(page.m_onboardFilePaths[0]);
    page.onCurIndexChangedSelMode(0);
    for (const QString &file : removed)
        QVERIFY(QFile::remove(folder + "/" + file));
    if (!defaultLayer.isEmpty())
        QVERIFY(writeWholeFile(page.m_onboardFilePaths[1], defaultLayer));
    QSignalSpy toldUser(&page, &DDevicePage::sigTellUser);

    page.onCurIndexChangedSelMode(1);
    QStringList configs;
    QCOMPARE(checkInStep(folder, &configs), QString());
    QCOMPARE(configs, QStringList({"1", "2"}));
    // The configuration file, the user's list, is left as it was.
    QCOMPARE(readWholeFile(page.m_onboardFilePaths[0]), configFile);
    for (int file : {1, 2}) {
        if (removed.contains(kFileNames[file]))
            QCOMPARE(itemsOf(m_xml, page.m_onboardFilePaths[file], 1), QStringList({"-10 0 -10"}));
        QCOMPARE(itemsOf(m_xml, page.m_onboardFilePaths[file], 2), QStringList({"-10 0 -10"}));
    }
    // What the layer held for a configuration that stays is kept.
    if (!defaultLayer.isEmpty())
        QCOMPARE(itemsOf(m_xml, page.m_onboardFilePaths[1], 1), QStringList({"57 0 -20"}));
    // Told, in a notice that stays until seen, naming each file made again.
    QCOMPARE(toldUser.size(), told ? removed.size() : 0);
    for (int n = 0; n < toldUser.size(); ++n) {
        const QString text = toldUser.at(n).first().toString();
        QVERIFY2(text.contains(QDir::toNativeSeparators(folder + "/" + removed.at(n))), qPrintable(text));
    }

    // Later edits of the layers work again.
    page.m_onboardKeyDec = 57;
    page.m_onboardKeyCharacter = "Caps";
    page.m_onboardLayouts->setFn1Key();
    QCOMPARE(noticeText(page), QString("Set FN1 key successful"));
    for (int file : {1, 2})
        QVERIFY(itemsOf(m_xml, page.m_onboardFilePaths[file], configs.indexOf(QString::number(page.m_onboardConfigIndex)) + 1)
                    .contains("57 0 -20"));
    // And the next configuration is numbered apart from all.
    page.m_onboardConfigs->onProfileCreateNew();
    QCOMPARE(checkInStep(folder, &configs), QString());
    QCOMPARE(configs, QStringList({"1", "2", "3"}));
}

// The FN1 key is told set only once both layers hold it.
void TestOnboardFiles::fn1KeyToldAfterItsWrite()
{
    auto loaded = load();
    DDevicePage &page = loaded->page;
    const QByteArray layers[2] = {readWholeFile(page.m_onboardFilePaths[1]), readWholeFile(page.m_onboardFilePaths[2])};
    page.m_onboardKeyDec = 57;
    page.m_onboardKeyCharacter = "Caps";
    {
        FileSizeLimit limit(layers[1].size() - 100);
        page.m_onboardLayouts->setFn1Key();
    }
    QCOMPARE(noticeText(page), DSaveOutcome::failureText());
    QCOMPARE(readWholeFile(page.m_onboardFilePaths[1]), layers[0]);
    QCOMPARE(readWholeFile(page.m_onboardFilePaths[2]), layers[1]);
    QVERIFY(page.m_onboardPage->getKeyButtonMap().value(57)->getShowText() != "FN1");

    page.m_onboardLayouts->setFn1Key();
    QCOMPARE(noticeText(page), QString("Set FN1 key successful"));
    QCOMPARE(page.m_onboardPage->getKeyButtonMap().value(57)->getShowText(), QString("FN1"));
}

void TestOnboardFiles::repairToldOnceOnDisk_data()
{
    QTest::addColumn<QString>("removed");
    QTest::addColumn<bool>("writeFails");
    for (const char *file : {kFileNames[0], kFileNames[2]}) {
        QTest::addRow("%s gone", file) << file << false;
        QTest::addRow("%s gone, the write fails", file) << file << true;
    }
}

// What the load made again is told once it is on disk; where it could not
// be written the user hears only of the failure (the window's notice for
// failed saves), never "made again".
void TestOnboardFiles::repairToldOnceOnDisk()
{
    QFETCH(QString, removed);
    QFETCH(bool, writeFails);
    auto loaded = load();
    DDevicePage &page = loaded->page;
    page.m_onboardConfigs->onProfileCreateNew();
    const QString folder = QFileInfo(page.m_onboardFilePaths[0]).path();
    page.onCurIndexChangedSelMode(0);
    QVERIFY(QFile::remove(folder + "/" + removed));
    QByteArray before[3];
    for (int n = 0; n < 3; ++n)
        before[n] = readWholeFile(page.m_onboardFilePaths[n]);
    QStringList told;
    QStringList onDiskWhenTold;
    connect(&page, &DDevicePage::sigTellUser, this, [&](const QString &text) {
        told << text;
        onDiskWhenTold << (QFileInfo::exists(folder + "/" + removed) ? "there" : "missing");
    });
    DSaveOutcome::failed(); // nothing unclaimed from before
    {
        std::unique_ptr<FileSizeLimit> limit;
        if (writeFails)
            limit = std::make_unique<FileSizeLimit>(64);
        page.onCurIndexChangedSelMode(1);
    }
    if (writeFails) {
        QVERIFY2(told.isEmpty(), qPrintable(told.join('|')));
        QVERIFY(DSaveOutcome::failed());
        for (int n = 0; n < 3; ++n)
            QVERIFY2(readWholeFile(page.m_onboardFilePaths[n]) == before[n], kFileNames[n]);
        return;
    }
    QCOMPARE(told.size(), 1);
    QCOMPARE(onDiskWhenTold, QStringList{"there"});
    QVERIFY2(told.first().contains(QDir::toNativeSeparators(folder + "/" + removed)), qPrintable(told.first()));
    QStringList configs;
    QCOMPARE(checkInStep(folder, &configs), QString());
    QCOMPARE(configs, QStringList({"1", "2"}));
}

void TestOnboardFiles::missingConfigurationFileListedAgain_data()
{
    QTest::addColumn<QByteArray>("extra"); // a layer element added to the Default layer by hand
    QTest::addColumn<bool>("keptAside");
    QTest::newRow("layers holding 1, 2, 3") << QByteArray() << false;
    QTest::newRow("and an element without a usable index")
        << QByteArray("<config index=\"x\" name=\"Odd\"><macro /></config>") << true;
    QTest::newRow("and configuration 3 held twice")
        << QByteArray("<config index=\"3\" name=\"Again\"><macro /></config>") << true;
}

// The configuration file gone beside layers that hold configurations 1, 2
// and 3: the next on-board load lists the three again with the keys the
// layers hold, keeps the layers' bytes where anything must go, and says so.
void TestOnboardFiles::missingConfigurationFileListedAgain()
{
    QFETCH(QByteArray, extra);
    QFETCH(bool, keptAside);
    auto loaded = load();
    DDevicePage &page = loaded->page;
    page.m_onboardConfigs->onProfileCreateNew();
    page.m_onboardConfigs->onProfileCreateNew();
    const QString folder = QFileInfo(page.m_onboardFilePaths[0]).path();
    for (int layer : {1, 2})
        QVERIFY(m_xml.AddKeyItem(page.m_onboardFilePaths[layer].toStdString(), "3", "30", "1", "0", "1", "1", "-20"));
    page.onCurIndexChangedSelMode(0);
    if (!extra.isEmpty()) {
        QByteArray layer = readWholeFile(page.m_onboardFilePaths[1]);
        layer.replace("</Parameters>", extra + "\n</Parameters>");
        QVERIFY(writeWholeFile(page.m_onboardFilePaths[1], layer));
    }
    const QByteArray defaultLayer = readWholeFile(page.m_onboardFilePaths[1]);
    QStringList keys[2];
    for (int layer : {0, 1})
        keys[layer] = itemsOf(m_xml, page.m_onboardFilePaths[layer + 1], 3);
    QVERIFY(keys[0].contains("30 0 -20"));
    QVERIFY(QFile::remove(page.m_onboardFilePaths[0]));
    QSignalSpy toldUser(&page, &DDevicePage::sigTellUser);

    page.onCurIndexChangedSelMode(1);
    QStringList configs;
    QCOMPARE(checkInStep(folder, &configs), QString());
    QCOMPARE(configs, QStringList({"1", "2", "3"}));
    QCOMPARE(selectorItems(page), QStringList({"NewConfig1", "NewConfig2", "NewConfig3"}));
    for (int layer : {0, 1})
        QCOMPARE(itemsOf(m_xml, page.m_onboardFilePaths[layer + 1], 3), keys[layer]);
    const QStringList aside = QDir(folder).entryList({QString(kFileNames[1]) + ".bad-*"}, QDir::Files);
    QCOMPARE(aside.size(), keptAside ? 1 : 0);
    if (keptAside)
        QVERIFY(readWholeFile(folder + "/" + aside.first()) == defaultLayer);
    QCOMPARE(toldUser.size(), 1);
    const QString text = toldUser.first().first().toString();
    QVERIFY2(text.contains(QDir::toNativeSeparators(page.m_onboardFilePaths[0])) && text.contains("1, 2, 3"),
             qPrintable(text));
    QCOMPARE(text.contains(aside.value(0, "<none>")), keptAside);
}

// Create New right after a cut save left a layer with a configuration the
// configuration file does not name (no mode switch in between to bring
// the layers in step): the new configuration takes an index no file holds,
// not the orphan's, whose keys it would take over.
void TestOnboardFiles::newIndexSkipsALayersOrphan()
{
    auto loaded = load();
    DDevicePage &page = loaded->page;
    for (int layer : {1, 2}) {
        const std::string path = page.m_onboardFilePaths[layer].toStdString();
        QVERIFY(m_xml.AddConfigNode(path, "2", "Profile2", "", "", 0));
        QVERIFY(m_xml.AddKeyItem(path, "2", "30", "1", "0", "1", "1", "-20"));
    }
    page.m_onboardConfigs->onProfileCreateNew();
    QCOMPARE(page.m_onboardConfigIndex, 3);
    QStringList indices;
    QVERIFY(indicesOf(page.m_onboardFilePaths[0], &indices));
    QCOMPARE(indices, QStringList({"1", "3"}));
    for (int layer : {1, 2}) {
        QVERIFY(indicesOf(page.m_onboardFilePaths[layer], &indices));
        QCOMPARE(indices.removeDuplicates(), 0);
        QCOMPARE(itemsOf(m_xml, page.m_onboardFilePaths[layer], 2), QStringList({"30 0 -20"}));
        QCOMPARE(itemsOf(m_xml, page.m_onboardFilePaths[layer], 3), QStringList({"-10 0 -10"}));
    }
}

// A rename whose write fails leaves every configuration chosen by the
// name the selector shows, and none by the name that did not reach the
// file.
void TestOnboardFiles::failedRenameLeavesNamesChoosable()
{
    auto loaded = load();
    DDevicePage &page = loaded->page;
    page.m_onboardConfigs->onProfileCreateNew();
    QComboBox *selector = page.m_form->comboBox_OnboardProfile;
    selector->setCurrentText("NewConfig1");
    g_failSyncOf = kFileNames[0];
    renameCurrent(page, "Mine");
    g_failSyncOf.clear();
    QCOMPARE(noticeText(page), DSaveOutcome::failureText());
    page.m_form->pushButton_OnboardCancel->click();
    QCOMPARE(selectorItems(page), QStringList({"NewConfig1", "NewConfig2"}));
    for (const auto &[name, index] : {std::pair<QString, int>{"NewConfig2", 2}, {"NewConfig1", 1}}) {
        selector->setCurrentText(name);
        QCOMPARE(page.m_onboardConfigIndex, index);
        QCOMPARE(page.m_onboardConfigs->currentName(), name);
    }
    QCOMPARE(page.m_onboardConfigs->indexMap().keys(), selectorItems(page));
    page.m_onboardConfigs->onComboxCurrentIndexChanged("Mine");
    QCOMPARE(page.m_onboardConfigIndex, 1);
    QCOMPARE(page.m_onboardConfigs->currentName(), QString("NewConfig1"));
    // The same name again, once the disk takes it, is a rename as any.
    renameCurrent(page, "Mine");
    QCOMPARE(selectorItems(page), QStringList({"Mine", "NewConfig2"}));
    QCOMPARE(page.m_onboardConfigs->indexMap().keys(), selectorItems(page));
    QCOMPARE(page.m_onboardConfigs->indexMap().value("Mine"), 1);
}

void TestOnboardFiles::readOnlyFolderShowsTheFiles_data()
{
    // "change": made to the files before the folder turns read-only.
    // Configuration 2 is current and Caps its FN1 key; configuration 1
    // has the QWERTY keys of the first switch.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("current");
    QTest::newRow("as saved") << "" << "NewConfig2";
    // The list cannot be made again: the configurations the layers hold
    // are shown as it would name them.
    QTest::newRow("configuration file gone") << "configuration file gone" << "NewConfig1";
    QTest::newRow("the stored index names no configuration") << "profile index 7" << "NewConfig1";
}

// A device folder the user may read but not write (a home on a read-only
// mount, a folder's rights changed), found so as the device is plugged in:
// on-board mode shows the configurations and the keys the files hold, and
// writes nothing.
void TestOnboardFiles::readOnlyFolderShowsTheFiles()
{
    QFETCH(QString, change);
    QFETCH(QString, current);
    QString folder;
    {
        auto loaded = load();
        DDevicePage &page = loaded->page;
        page.m_onboardConfigs->onProfileCreateNew();
        page.m_onboardKeyDec = 57;
        page.m_onboardKeyCharacter = "Caps";
        page.m_onboardLayouts->setFn1Key();
        QCOMPARE(noticeText(page), QString("Set FN1 key successful"));
        page.onCurIndexChangedSelMode(0);
        folder = QFileInfo(page.m_onboardFilePaths[0]).path();
    }
    if (change == "configuration file gone")
        QVERIFY(QFile::remove(folder + "/" + kFileNames[0]));
    else if (change == "profile index 7")
        QVERIFY(m_xml.SetProfileIndex((folder + "/" + kFileNames[0]).toStdString(), 7));
    QByteArray before[3];
    for (int n = 0; n < 3; ++n)
        before[n] = readWholeFile(folder + "/" + kFileNames[n]);
    std::unique_ptr<LoadedPage> loaded;
    {
        ReadOnlyFolder readOnly(folder, QFileInfo(folder).path());
        loaded = load();
    }
    DDevicePage &page = loaded->page;
    QCOMPARE(QFileInfo(page.m_onboardFilePaths[0]).path(), folder);
    QCOMPARE(selectorItems(page), QStringList({"NewConfig1", "NewConfig2"}));
    QCOMPARE(page.m_form->comboBox_OnboardProfile->currentText(), current);
    QCOMPARE(page.m_onboardConfigIndex, current == "NewConfig2" ? 2 : 1);
    // The caps show the current configuration's keys: its FN1 key, or the
    // QWERTY keys.
    const auto caps = page.m_onboardPage->getKeyButtonMap();
    QCOMPARE(caps.value(57)->getShowText() == "FN1", current == "NewConfig2");
    QCOMPARE(caps.value(4)->getShowText().isEmpty(), current == "NewConfig2");
    for (int n = 0; n < 3; ++n)
        QVERIFY2(readWholeFile(folder + "/" + kFileNames[n]) == before[n], kFileNames[n]);
    QCOMPARE(QDir(folder).entryList(QDir::Hidden | QDir::Files).filter(QRegularExpression("\\.(tmp|bad)-")),
             QStringList());
    // Each configuration shown is chosen by its name.
    page.m_form->comboBox_OnboardProfile->setCurrentText(current == "NewConfig2" ? "NewConfig1" : "NewConfig2");
    QCOMPARE(page.m_onboardConfigIndex, current == "NewConfig2" ? 1 : 2);
    QCOMPARE(caps.value(57)->getShowText() == "FN1", current != "NewConfig2");
}

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--onboard-child") == 0) {
        Kind kind = Kind::None;
        int at = 0;
        if (argc >= 4) {
            const QByteArray kill(argv[3]);
            kind = kill.startsWith("rename:") ? Kind::Rename : Kind::Sync;
            at = kill.mid(kill.indexOf(':') + 1).toInt();
        }
        return TestOnboardFiles::runChild(QString::fromLocal8Bit(argv[2]), kind, at);
    }
    QApplication app(argc, argv);
    TestOnboardFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_onboardfiles.moc"

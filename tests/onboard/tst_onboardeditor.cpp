/*
 * Qt Test suite for the on-board key editor of a device page, covering three areas: how layout
 * text becomes key caps, how configurations are created, exported, imported, renamed and deleted,
 * and what text key caps show after an edit. Every page test builds its page through load(), which
 * writes three fresh on-board XML files into a temporary folder and then builds the key view.
 * addConfig() then adds configurations through the shared m_xml interface, which the page also
 * uses. initTestCase() prepares the macro path once, and init() empties the user configuration
 * before each test so that no state carries over. The tests drive the page through its slots,
 * members and a scripted dialog provider, and check notices and file bytes afterwards.
 */
#include "config/DDataManager.h"
#include "onboard/onboardTestSupport.h"
#include "config/customKeyInfo.h"
#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "devicepage/devicePageFixture.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyFunction/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/DResetDefaultPage.h"
#include "ui/mainwidget/devicePage/keyLayoutReader.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardConfigs.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardKeyEditor.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardPage.h"
#include "ui/mainwidget/devicePage/profiles/onboardKeyboardKeyTool.h"
#include "ui_DDevicePage.h"
#include "widgets/ArrowWidget.h"
#include "widgets/CbNotice.h"
#include "widgets/ScriptedDialogProvider.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Serial handed to every page that load() builds; no test compares anything against its content.
const char *const kSerial = "A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6";

// Succeeds only when the file opens for writing and every byte is written, so a short write counts
// as failure and fails the caller's QVERIFY.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A layout text: rows of entries, "K" a key (code from 100 up), "-" a
// placeholder; every key 20 x 20 at its cell.
QByteArray layoutText(const QStringList &rows)
{
    // Key codes are numbered across all rows in reading order. Example: rows "KK-" and "K" give
    // codes 100 and 101 at (0,0) and (30,0), then a placeholder, then 102 at (0,30).
    QStringList members;
    int code = 100;
    for (int r = 0; r < rows.size(); ++r) {
        QStringList entries;
        for (int c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c] == QLatin1Char('K'))
                entries << QString("{\"PosX\": %1, \"PosY\": %2, \"Width\": 20, \"Height\": 20, \"Dec\": %3, "
                                   "\"qtDec\": 0, \"Character\": \"K%3\"}")
                               .arg(c * 30)
                               .arg(r * 30)
                               .arg(code++);
            else
                entries << "{\"PosX\": -1, \"PosY\": -1, \"Width\": 00, \"Height\": 00, \"Dec\": 00, \"qtDec\": 00, "
                           "\"Character\": \"-\"}";
        }
        // Row names count from 1 behind a zero, so row index 0 becomes "EveryKeyInfo_Row01".
        members << QString("\"EveryKeyInfo_Row0%1\": [%2]").arg(r + 1).arg(entries.join(", "));
    }
    // All rows go into one JSON object; an empty row list yields "{}".
    return ("{" + members.join(", ") + "}").toUtf8();
}

} // namespace

// Qt Test object whose private slots run in declaration order; the data slots feed rows to their
// same-named tests.
class TestOnboardEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    // Key view.
    void capsInFileOrder();
    void missingLayoutLeavesPageEmpty();
    void generatedLayouts_data();
    void generatedLayouts();
    void badLayoutText_data();
    void badLayoutText();
    void clicksAndExclusions();
    void tipOfEmptyCap();

    // Configurations.
    void createNewTakesFirstGap_data();
    void createNewTakesFirstGap();
    void exportAndImport();
    void exportNameIsSafe();
    void importRefusesOtherFiles_data();
    void importRefusesOtherFiles();
    void renameToTakenNameRefused();
    void deleteKeepsOneAndMovesCurrent();
    void explainPanel();

    // Key editing.
    void remapShownInItsLayerOnly();
    void capTextPerKind_data();
    void capTextPerKind();
    void capTextAfterSave();
    void emptyKey();
    void leftClickSetsUpPage_data();
    void leftClickSetsUpPage();

private:
    // Keeps the temporary folder alive exactly as long as the page, because the page's on-board
    // file paths point into it; QTemporaryDir removes the folder when the Loaded object is
    // destroyed.
    struct Loaded : LoadedPage
    {
        QTemporaryDir folder;
    };
    // A keyboard page with empty on-board files and the key view of its model.
    std::unique_ptr<Loaded> load(const QString &model = "VR43RGB");
    // Adds a configuration with the given index and name to the list file, then has the page write
    // that index's default items into the layer files.
    void addConfig(Loaded &loaded, int index, const QString &name);

    // Shared by the tests and by each loaded page, so files written here are the ones the page
    // reads.
    xmlInterface m_xml;
    // Set once in initTestCase and passed to every page and to the macro file in capTextPerKind.
    QString m_macroPath;
};

void TestOnboardEditor::initTestCase()
{
    // Registers the two models the tests load, each paired with a display name, and keeps the
    // returned macro file path.
    m_macroPath = setUpDevicePageTests({{"VR43RGB", "VR43 RGB"}, {"QL7730VRGB", "QL7730 RGB"}});
}

void TestOnboardEditor::init()
{
    // Runs before each test function and each data row, so every test starts from an empty user
    // configuration.
    emptyUserConfig();
}

std::unique_ptr<TestOnboardEditor::Loaded> TestOnboardEditor::load(const QString &model)
{
    auto loaded = loadPage<Loaded>(model, kSerial, m_macroPath, &m_xml);
    DDevicePage &page = loaded->page;
    // Slot 0 is the configuration list and slots 1 and 2 are the default and FN1 layers; other
    // tests reach a layer as path 1 + layer.
    const char *names[] = {"/zandroOnboardProFile.xml", "/OnboardDefaultProFile.xml", "/OnboardFN1ProFile.xml"};
    for (int n = 0; n < 3; ++n) {
        page.m_onboardFilePaths[n] = loaded->folder.path() + names[n];
        m_xml.CreateXmlFile(page.m_onboardFilePaths[n].toStdString());
    }
    // Builds the key view only after all three files exist and the page holds their paths.
    page.m_onboardKeyEditor->createKeyView();
    return loaded;
}

void TestOnboardEditor::addConfig(Loaded &loaded, int index, const QString &name)
{
    DDevicePage &page = loaded.page;
    // The index is written as its decimal text, for example 3 becomes "3", which is the form the
    // XML calls take.
    const QByteArray key = QByteArray::number(index);
    m_xml.AddMacroNode(page.m_onboardFilePaths[0].toStdString(), key.constData(), name.toStdString());
    // emptyKey shows that after this call each layer holds the "-10 Fn" item for the new index.
    page.m_onboardConfigs->createDefaultOnboardConfig(index);
}

// ---------------------------------------------------------------------------
// Key view

void TestOnboardEditor::capsInFileOrder()
{
    DOnboardPage view;
    QSignalSpy loaded(&view, SIGNAL(sigOnboardLayoutUIAlreadyLoad()));
    QStringList rows;
    // 34 keys in 132 cells, a seventh row that is not read.
    rows << QString(22, 'K') << QString("KKKKKKKKKKKK") + QString(10, '-') << QString(22, '-') << QString(22, '-')
         << QString(22, '-') << QString(22, '-') << QString(22, 'K');
    // The first six rows give 6 x 22 = 132 caps. Only 34 of them are keys (22 in row one and 12 in
    // row two), coded 100 to 133, and the seventh row is never read.
    QVERIFY(view.parseKeyboardInfo(layoutText(rows)));
    QCOMPARE(view.getKeyButtonList().size(), 132);
    // 34 key codes plus one shared entry for code 0, because every placeholder carries Dec 0 and
    // the 98 placeholders collapse into one map key.
    QCOMPARE(view.getKeyButtonMap().size(), 35);
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(view.getKeyButtonList().at(0)->getKeyDec(), 100);
    QCOMPARE(view.getKeyButtonList().at(33)->getKeyDec(), 133);
    // Index 34 is the first placeholder of row two, right after the twelfth key of that row.
    QCOMPARE(view.getKeyButtonList().at(34)->getKeyDec(), 0);
    // Code 134 would only exist if the seventh row had been read.
    QVERIFY(!view.getKeyButtonMap().contains(134));
    int visible = 0;
    for (SoftKeyboardButCustom *cap : view.getKeyButtonList())
        visible += cap->isVisibleTo(&view) ? 1 : 0;
    // Placeholders are hidden, so only the 34 key caps count as visible.
    QCOMPARE(visible, 34);
}

void TestOnboardEditor::missingLayoutLeavesPageEmpty()
{
    DOnboardPage view;
    QSignalSpy loaded(&view, SIGNAL(sigOnboardLayoutUIAlreadyLoad()));
    // An unknown model still resizes the page to its default 700 x 210, but it adds no caps and
    // emits no loaded signal.
    view.loadOnboardLayout("NoSuchModel", 104);
    QCOMPARE(view.size(), QSize(700, 210));
    QVERIFY(view.getKeyButtonList().isEmpty());
    QCOMPARE(loaded.size(), 0);
}

void TestOnboardEditor::generatedLayouts_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("width");
    for (const char *model : {"VR43RGB", "PX52JDRGB", "H318RGB", "H661RGB", "LV2TQ_MRGB"})
        QTest::newRow(model) << model << 700;
    QTest::newRow("QL7730VRGB") << "QL7730VRGB" << 245;
}

void TestOnboardEditor::generatedLayouts()
{
    QFETCH(QString, model);
    QFETCH(int, width);
    QFile file(":/images/configDir/onboardDeviceConfig/KeyInfo_" + model + ".config");
    QVERIFY(file.open(QIODevice::ReadOnly));
    keyLayoutInfo layout;
    // The reader must accept each bundled layout file as shipped.
    QVERIFY(keyLayoutReader::parse(file.readAll(), &layout));
    // Every bundled layout fills exactly six rows of 22 entries and leaves the seventh row empty.
    for (int row = 0; row < 6; ++row)
        QCOMPARE(layout.keyRows[row].size(), 22);
    QVERIFY(layout.keyRows[6].isEmpty());

    DOnboardPage view;
    view.loadOnboardLayout(model, 0);
    QCOMPARE(view.size(), QSize(width, 210));
    QCOMPARE(view.getKeyButtonList().size(), 132);
    // Every model except H661RGB and VR43RGB has a cap with code -10.
    QVERIFY(view.getKeyButtonMap().contains(-10) || model == "H661RGB" || model == "VR43RGB");
    for (SoftKeyboardButCustom *cap : view.getKeyButtonList()) {
        // Placeholders are skipped because they sit at -1,-1 with zero size.
        if (cap->getKeyDec() == 0)
            continue;
        QVERIFY2(QRect(0, 0, width, 210).contains(cap->geometry()), qPrintable(cap->getKeyCharacter()));
    }
    // The compact model carries codes 41, 38, 39 and -10, which clicksAndExclusions treats as
    // special on this model.
    if (model == "QL7730VRGB") {
        for (int code : {41, 38, 39, -10})
            QVERIFY(view.getKeyButtonMap().contains(code));
    }
}

void TestOnboardEditor::badLayoutText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("parsed");
    // A truncated array is the only row where parsing reports failure.
    QTest::newRow("not JSON") << QByteArray("{\"EveryKeyInfo_Row01\": [") << false;
    // String values where numbers are expected still count as parsed.
    QTest::newRow("strings for numbers")
        << QByteArray("{\"EveryKeyInfo_Row01\": [{\"PosX\": \"9\", \"PosY\": \"x\", \"Width\": \"20\", "
                      "\"Height\": 5, \"Dec\": \"4\", \"Character\": 7}]}")
        << true;
    // One key starts left of the view and one reaches far past its right edge.
    QTest::newRow("negative and huge sizes")
        << QByteArray("{\"EveryKeyInfo_Row01\": [{\"PosX\": -50, \"PosY\": 690, \"Width\": -20, \"Height\": 9000, "
                      "\"Dec\": 4, \"Character\": \"A\"}, {\"PosX\": 650, \"PosY\": 0, \"Width\": 900, "
                      "\"Height\": 30, \"Dec\": 5, \"Character\": \"B\"}]}")
        << true;
    QByteArray many = "{\"EveryKeyInfo_Row01\": [";
    // 10,000 entries in a single row test the per-row limit of 22.
    for (int n = 0; n < 10000; ++n)
        many += QByteArray(n ? "," : "") + "{\"PosX\": 1, \"PosY\": 1, \"Width\": 5, \"Height\": 5, \"Dec\": 4}";
    QTest::newRow("10,000 entries") << many + "]}" << true;
}

void TestOnboardEditor::badLayoutText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, parsed);
    DOnboardPage view;
    QCOMPARE(view.parseKeyboardInfo(text), parsed);
    // Each text has only one row, so at most 22 caps can exist, even for the 10,000-entry row.
    QVERIFY(view.getKeyButtonList().size() <= 22);
    for (SoftKeyboardButCustom *cap : view.getKeyButtonList())
        QVERIFY(view.rect().contains(cap->geometry()) || cap->geometry().isEmpty());
}

void TestOnboardEditor::clicksAndExclusions()
{
    auto loaded = load("QL7730VRGB");
    DOnboardPage *view = loaded->page.m_onboardPage;
    QVERIFY(view);
    QSignalSpy clicked(view, SIGNAL(sigKeyboardClicked(int, QString)));
    QSignalSpy right(view, SIGNAL(sigKeyboardMouseRightKeyClicked(int, QString)));
    ScriptedDialogProvider dialogs;
    const QMap<int, SoftKeyboardButCustom *> caps = view->getKeyButtonMap();
    // On this model, left clicks on the four special caps emit nothing and select nothing.
    for (int code : {-10, 38, 39, 41})
        QTest::mouseClick(caps.value(code), Qt::LeftButton);
    QCOMPARE(clicked.size(), 0);
    QVERIFY(!view->getSelectedKey());

    for (int code : {-10, 38, 39, 41})
        view->onButtonMouseRightKeyClicked(code, caps.value(code)->getKeyCharacter());
    // Four right clicks give three signals, and the first carries 38, so -10 emits nothing while
    // 38, 39 and 41 do.
    QCOMPARE(right.size(), 3);
    QCOMPARE(right.at(0).at(0).toInt(), 38);
    QVERIFY(!view->getSelectedKey());

    // On another model the same keys are ordinary.
    auto other = load("VR43RGB");
    QSignalSpy otherClicked(other->page.m_onboardPage, SIGNAL(sigKeyboardClicked(int, QString)));
    QTest::mouseClick(other->page.m_onboardPage->getKeyButtonMap().value(41), Qt::LeftButton);
    QCOMPARE(otherClicked.size(), 1);
    // On VR43RGB code 41 is an ordinary "Esc" cap that emits its code and text and becomes the
    // selected key.
    QCOMPARE(otherClicked.first(), QList<QVariant>({41, "Esc"}));
    QCOMPARE(other->page.m_onboardPage->getSelectedKey(), other->page.m_onboardPage->getKeyButtonMap().value(41));
}

void TestOnboardEditor::tipOfEmptyCap()
{
    auto loaded = load();
    DOnboardPage *view = loaded->page.m_onboardPage;
    // Fills the cap texts for mode 1 before the hover, so the tip reflects the assigned functions.
    view->setKeyFunctionTexts(1);
    SoftKeyboardButCustom *cap = view->getKeyButtonMap().value(4);
    QVERIFY(cap);
    // Emits the cap's enter signal directly instead of moving the mouse, so the test does not
    // depend on the cursor position.
    QMetaObject::invokeMethod(cap, "sigCustomButMouseEnter");
    ArrowWidget *tip = view->getKeyTip();
    QVERIFY(tip);
    QCOMPARE(tip->size(), QSize(210, 90));
    QCOMPARE(tip->getArrowPos(), 95);
    // The tip appears 210 x 90, with its arrow at x = 95 pointing down toward the cap.
    QCOMPARE(tip->getArrowDirection(), int(ArrowWidget::ArrowDown));
    auto *tool = tip->findChild<onboardKeyboardKeyTool *>();
    // Cap 4 has no item in a fresh configuration, so its tip reads "Empty", coloured with the
    // view's checked colour.
    QCOMPARE(tool->label()->text(), QString("Empty"));
    QVERIFY(tool->label()->styleSheet().startsWith(QString("color: rgb(%1);").arg(view->getCheckedColor())));
    QMetaObject::invokeMethod(cap, "sigCustomButMouseLeave");
    // Leaving the cap deletes the tip, so getKeyTip returns null afterwards.
    QVERIFY(!view->getKeyTip());
}

// ---------------------------------------------------------------------------
// Configurations

void TestOnboardEditor::createNewTakesFirstGap_data()
{
    QTest::addColumn<QList<int>>("existing");
    QTest::addColumn<int>("expected");
    // The new index is the lowest positive number not taken: nothing gives 1, {1,2,4} gives 3,
    // {2,3} gives 1 and {1,2,3} gives 4.
    QTest::newRow("none") << QList<int>() << 1;
    QTest::newRow("1 2 4") << QList<int>({1, 2, 4}) << 3;
    QTest::newRow("2 3") << QList<int>({2, 3}) << 1;
    QTest::newRow("1 2 3") << QList<int>({1, 2, 3}) << 4;
}

void TestOnboardEditor::createNewTakesFirstGap()
{
    QFETCH(QList<int>, existing);
    QFETCH(int, expected);
    auto loaded = load();
    DDevicePage &page = loaded->page;
    for (int index : existing)
        addConfig(*loaded, index, QString("C%1").arg(index));
    // The selector is rebuilt so that the page sees the configurations written directly into the
    // files.
    page.m_onboardConfigs->rebuildSelector();
    page.m_onboardConfigs->setNotify(false);
    // Pre-filling the notice with "-" lets the test prove that a create with notices off shows
    // nothing.
    page.findChild<CbNotice *>()->showNotice("-", QPoint());

    page.m_onboardConfigs->onProfileCreateNew();
    const QString name = QString("NewConfig%1").arg(expected);
    // The new configuration is named NewConfig plus its index and becomes the current one.
    QCOMPARE(page.m_onboardConfigIndex, expected);
    QCOMPARE(page.m_form->comboBox_OnboardProfile->currentText(), name);
    QVERIFY(readWholeFile(page.m_onboardFilePaths[0]).contains(
        QString("index=\"%1\" name=\"%2\"").arg(expected).arg(name).toUtf8()));
    for (int file : {1, 2})
        QCOMPARE(itemsOf(m_xml, page.m_onboardFilePaths[file], expected, true), QStringList({"-10 Fn 0 -10"}));
    // The list file's profile index follows the new current configuration.
    QCOMPARE(m_xml.GetProfileIndex(page.m_onboardFilePaths[0].toStdString()), expected);
    QCOMPARE(noticeText(page), QString("-"));

    page.m_onboardConfigs->setNotify(true);
    // With notices on, a second create shows the success notice; it takes the next gap after
    // expected.
    page.m_onboardConfigs->onProfileCreateNew();
    QCOMPARE(noticeText(page), QString("Create new config successful"));
}

void TestOnboardEditor::exportAndImport()
{
    auto loaded = load();
    DDevicePage &page = loaded->page;
    addConfig(*loaded, 1, "Home");
    addConfig(*loaded, 2, "Work");
    // Gives Work a remap in its FN1 layer: key 4 "A", kind 0, value 41, which later shows up as "4
    // A 0 41".
    m_xml.AddKeyItem(page.m_onboardFilePaths[2].toStdString(), "2", "4", "A", "0", "1", "1", "41");
    page.m_onboardConfigs->rebuildSelector();
    page.m_form->comboBox_OnboardProfile->setCurrentText("Work");
    QCOMPARE(page.m_onboardConfigIndex, 2);

    QTemporaryDir out;
    ScriptedDialogProvider dialogs;
    dialogs.answerPath(out.path());
    // Two answers are queued because the export runs twice into the same folder.
    dialogs.answerPath(out.path());
    page.m_onboardConfigs->onProfileExport();
    page.m_onboardConfigs->onProfileExport();
    QCOMPARE(noticeText(page), QString("Export profile successful"));
    // The directory dialog opens at the desktop folder.
    QCOMPARE(dialogs.requests().first(),
             "directory|Save directory|" + QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    // The file is named after the configuration, not its index.
    const QString exported = out.path() + "/Work.xml";
    const xmlInterface::NodeList nodes = m_xml.SelectAllNodes(exported.toStdString());
    // Exporting twice leaves one file with exactly two config nodes, indexed 2 and 3, not four.
    QCOMPARE(int(nodes.size()), 2);
    QCOMPARE(QString::fromStdString(nodes[0].first), QString("2"));
    QCOMPARE(QString::fromStdString(nodes[1].first), QString("3"));
    // Node 3 carries Work's FN1 items, its default Fn item and the remap of key 4.
    QCOMPARE(itemsOf(m_xml, exported, 3, true), QStringList({"-10 Fn 0 -10", "4 A 0 41"}));
    // The raw text agrees with the parsed count: two config elements.
    QCOMPARE(readWholeFile(exported).count("<config "), 2);

    dialogs.answerPath(exported);
    page.m_onboardConfigs->onProfileImport();
    QCOMPARE(noticeText(page), QString("Import profile successful"));
    // The imported configuration takes the next free index, 3, and the name NewConfig3 rather than
    // "Work".
    QCOMPARE(page.m_onboardConfigs->indexMap().value("NewConfig3"), 3);
    QCOMPARE(itemsOf(m_xml, page.m_onboardFilePaths[1], 3, true), QStringList({"-10 Fn 0 -10"}));
    // Each layer of the import matches the layer it came from: the default layer holds only Fn,
    // and FN1 holds Fn plus the remap.
    QCOMPARE(itemsOf(m_xml, page.m_onboardFilePaths[2], 3, true), QStringList({"-10 Fn 0 -10", "4 A 0 41"}));
    // The current configuration stays.
    QCOMPARE(page.m_onboardConfigIndex, 2);
    // The selector now lists Home, Work and NewConfig3.
    QCOMPARE(page.m_form->comboBox_OnboardProfile->count(), 3);
}

void TestOnboardEditor::exportNameIsSafe()
{
    // Slash, backslash and newline each become an underscore.
    QCOMPARE(DOnboardConfigs::exportFileName("a/b"), QString("a_b.xml"));
    // Dots inside a longer name are kept, so "..\x\ny" becomes ".._x_y".
    QCOMPARE(DOnboardConfigs::exportFileName("..\\x\ny"), QString(".._x_y.xml"));
    // A name made only of ".." turns into "__" so it cannot name the parent folder.
    QCOMPARE(DOnboardConfigs::exportFileName(".."), QString("__.xml"));
    const QString longName(200, QChar(0x00E9));
    // 200 non-ASCII characters pass through unchanged, so the name is neither cut short nor
    // transliterated.
    QCOMPARE(DOnboardConfigs::exportFileName(longName), longName + ".xml");

    auto loaded = load();
    DDevicePage &page = loaded->page;
    addConfig(*loaded, 1, "a/b");
    page.m_onboardConfigs->rebuildSelector();
    QTemporaryDir out;
    ScriptedDialogProvider dialogs;
    dialogs.answerPath(out.path());
    page.m_onboardConfigs->onProfileExport();
    QVERIFY(QFileInfo(out.path() + "/a_b.xml").isFile());
    // The export writes exactly one entry into the chosen folder and nothing elsewhere in it.
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"a_b.xml"}));
    // Only the file name is altered; the list file keeps the original name "a/b".
    QVERIFY(readWholeFile(page.m_onboardFilePaths[0]).contains("name=\"a/b\""));
}

void TestOnboardEditor::importRefusesOtherFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("size");
    // A valid export holds exactly two config nodes under this root, as exportAndImport shows;
    // each row breaks that shape in a different way.
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n";
    QTest::newRow("one config") << head + "<config index=\"1\" name=\"x\"><macro /></config></Parameters>\n" << 0;
    QTest::newRow("three configs")
        << head + "<config index=\"1\" /><config index=\"2\" /><config index=\"3\" /></Parameters>\n" << 0;
    QTest::newRow("two macros") << head + "<macro index=\"1\" name=\"a\" /><macro index=\"2\" name=\"b\" /></Parameters>\n"
                                << 0;
    QTest::newRow("rootless") << QByteArray("<?xml version=\"1.0\" ?>\n") << 0;
    QTest::newRow("binary") << QByteArray("\x00\x01\x02\xff\xfe<config", 12) << 0;
    // Two config nodes, but padded to 5 MiB before the closing tag, so only the size is wrong.
    QTest::newRow("too large") << head + "<config index=\"1\" /><config index=\"2\" />" << 5 * 1024 * 1024;
}

void TestOnboardEditor::importRefusesOtherFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(int, size);
    auto loaded = load();
    DDevicePage &page = loaded->page;
    addConfig(*loaded, 1, "Home");
    page.m_onboardConfigs->rebuildSelector();
    QTemporaryDir in;
    const QString file = in.path() + "/in.xml";
    // Pads with spaces up to size and closes the root only when size is non-zero; for size 0 qMax
    // gives 0 spaces and nothing is appended.
    QVERIFY(writeFile(file, content + QByteArray(qMax(0, size - content.size()), ' ') + (size ? "</Parameters>" : "")));
    // Snapshots all three on-board files so the test can prove a refused import writes nothing.
    QByteArray before[3];
    for (int n = 0; n < 3; ++n)
        before[n] = readWholeFile(page.m_onboardFilePaths[n]);

    ScriptedDialogProvider dialogs;
    dialogs.answerPath(file);
    page.m_onboardConfigs->onProfileImport();
    QCOMPARE(noticeText(page), QString("The file is not a valid config file"));
    for (int n = 0; n < 3; ++n)
        QCOMPARE(readWholeFile(page.m_onboardFilePaths[n]), before[n]);
    // Only Home remains in the selector.
    QCOMPARE(page.m_form->comboBox_OnboardProfile->count(), 1);
}

void TestOnboardEditor::renameToTakenNameRefused()
{
    auto loaded = load();
    DDevicePage &page = loaded->page;
    addConfig(*loaded, 1, "Home");
    addConfig(*loaded, 2, "Work");
    page.m_onboardConfigs->rebuildSelector();
    page.m_form->comboBox_OnboardProfile->setCurrentText("Work");
    const QByteArray before = readWholeFile(page.m_onboardFilePaths[0]);

    page.m_onboardConfigs->onProfileModifyName();
    // Opening the rename switches the stacked widget to the rename page, pre-filled with the
    // current name.
    QCOMPARE(page.m_form->stackedWidget_Onboard->currentWidget(), page.m_form->page_OnboardModifyName);
    QCOMPARE(page.m_form->lineEdit_OnboardModifyProfileName->text(), QString("Work"));
    page.m_form->lineEdit_OnboardModifyProfileName->setText("Home");
    QTest::mouseClick(page.m_form->pushButton_OnboardSave, Qt::LeftButton);
    QCOMPARE(noticeText(page), QString("Config name already exists"));
    // A refused rename leaves the list file byte for byte as it was and keeps both entries in the
    // index map.
    QCOMPARE(readWholeFile(page.m_onboardFilePaths[0]), before);
    QCOMPARE(page.m_onboardConfigs->indexMap(), (QMap<QString, int>{{"Home", 1}, {"Work", 2}}));

    page.m_form->lineEdit_OnboardModifyProfileName->setText("");
    QTest::mouseClick(page.m_form->pushButton_OnboardSave, Qt::LeftButton);
    // An empty name is refused with its own notice, and the rename page stays open for another
    // try.
    QCOMPARE(noticeText(page), QString("Config name can't be empty"));

    page.m_form->lineEdit_OnboardModifyProfileName->setText("Play");
    QTest::mouseClick(page.m_form->pushButton_OnboardSave, Qt::LeftButton);
    QCOMPARE(noticeText(page), QString("Modify config name successful"));
    // An accepted rename keeps index 2, updates the map and selector, returns to the operate page
    // and writes the new name.
    QCOMPARE(page.m_onboardConfigs->indexMap(), (QMap<QString, int>{{"Home", 1}, {"Play", 2}}));
    QCOMPARE(page.m_form->comboBox_OnboardProfile->currentText(), QString("Play"));
    QCOMPARE(page.m_form->stackedWidget_Onboard->currentWidget(), page.m_form->page_OnboardOperate);
    QVERIFY(readWholeFile(page.m_onboardFilePaths[0]).contains("index=\"2\" name=\"Play\""));
    // Cancel changes nothing.
    page.m_onboardConfigs->onProfileModifyName();
    page.m_form->lineEdit_OnboardModifyProfileName->setText("Other");
    QTest::mouseClick(page.m_form->pushButton_OnboardCancel, Qt::LeftButton);
    QCOMPARE(page.m_form->comboBox_OnboardProfile->currentText(), QString("Play"));
}

void TestOnboardEditor::deleteKeepsOneAndMovesCurrent()
{
    auto loaded = load();
    DDevicePage &page = loaded->page;
    // The name NewConfig2 at index 1 is chosen so that text order and index order disagree later.
    addConfig(*loaded, 1, "NewConfig2");
    page.m_onboardConfigs->rebuildSelector();
    // A lone configuration cannot be deleted; the selector still has its one entry.
    page.m_onboardConfigs->onProfileDelete();
    QCOMPARE(noticeText(page), QString("Need keep at least one config"));
    QCOMPARE(page.m_form->comboBox_OnboardProfile->count(), 1);

    addConfig(*loaded, 2, "NewConfig10");
    addConfig(*loaded, 3, "Third");
    page.m_onboardConfigs->rebuildSelector();
    page.m_form->comboBox_OnboardProfile->setCurrentText("Third");
    QCOMPARE(page.m_onboardConfigIndex, 3);
    page.m_onboardConfigs->onProfileDelete();
    QCOMPARE(noticeText(page), QString("Delete config successful"));
    // Names sort as text: NewConfig10 before NewConfig2.
    QCOMPARE(page.m_onboardConfigIndex, 2);
    QCOMPARE(page.m_form->comboBox_OnboardProfile->currentText(), QString("NewConfig10"));
    // The list file's profile index follows the new current configuration.
    QCOMPARE(m_xml.GetProfileIndex(page.m_onboardFilePaths[0].toStdString()), 2);
    for (int n = 0; n < 3; ++n)
        QVERIFY(!m_xml.FindNode(page.m_onboardFilePaths[n].toStdString(), "3"));
}

void TestOnboardEditor::explainPanel()
{
    auto loaded = load();
    DDevicePage &page = loaded->page;
    QEvent enter(QEvent::Enter);
    // A synthetic enter event on the explain button opens the popup without moving the mouse.
    QApplication::sendEvent(page.m_form->toolButton_Explain, &enter);
    auto *popup = qobject_cast<ArrowWidget *>(page.m_popupWidget);
    QVERIFY(popup);
    QCOMPARE(popup->size(), QSize(460, 510));
    // The 460 x 510 popup has its arrow at x = 403.
    QCOMPARE(popup->getArrowPos(), 403);
    QWidget *panel = popup->findChild<QWidget *>("onboardExplainDia");
    QVERIFY(panel);
    QCOMPARE(panel->size(), QSize(430, 470));
    QStringList texts;
    for (QLabel *label : panel->findChildren<QLabel *>())
        texts << label->text();
    QVERIFY(texts.contains("APP mode:"));
    QVERIFY(texts.contains("1.Select a key and set it to FN1."));
    // The panel holds exactly ten labels, including the "APP mode:" heading and the FN1 step.
    QCOMPARE(texts.size(), 10);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(page.m_form->toolButton_Explain, &leave);
    // A leave event hides the popup rather than deleting it, so the pointer is still valid here.
    QVERIFY(!popup->isVisible());
}

// ---------------------------------------------------------------------------
// Key editing

void TestOnboardEditor::capTextPerKind_data()
{
    QTest::addColumn<int>("config");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("text");
    // Kind codes in these rows are 0 remap, 1 macro, 2 combination, 3 multimedia, 4 mouse, 5
    // disable and 6 text. Remap value 5 shows "B" from the name map the test fills, and a code
    // without a name shows nothing.
    QTest::newRow("remap") << 1 << "0" << "5" << "1" << "B";
    QTest::newRow("remap to no key") << 1 << "0" << "9999" << "1" << "";
    QTest::newRow("remap to Win") << 1 << "0" << "227" << "1" << "Win";
    // The same remap to 227 reads "Win" in configuration 1 but "Com" in configuration 2.
    QTest::newRow("remap to Win, configuration 2") << 2 << "0" << "227" << "1" << "Com";
    // Macro 3 is "Boss" in the macro file; its name and the play mode text sit on two lines, and
    // mode 1 reads "Play once" while mode 4 reads the while-pressed text.
    QTest::newRow("macro once") << 1 << "1" << "3" << "1" << "Boss\nPlay once";
    QTest::newRow("macro while held") << 1 << "1" << "3" << "4" << "Boss\nPlay while assigned key is pressed";
    // A missing macro with an unknown mode leaves both lines blank, so only the newline remains.
    QTest::newRow("macro gone, mode 9") << 1 << "1" << "8" << "9" << "\n";
    // In "5,4" the first number gives the modifiers, so 5 reads L_CTRL+L_ALT and 2 reads L_SHIFT,
    // and the second is a key code whose name follows; a key without a name adds nothing.
    QTest::newRow("combination") << 1 << "2" << "5,4" << "1" << "L_CTRL+L_ALT+A";
    QTest::newRow("combination, no key") << 1 << "2" << "2,9999" << "1" << "L_SHIFT";
    QTest::newRow("combination, bad") << 1 << "2" << "x" << "1" << "";
    QTest::newRow("multimedia calculator") << 1 << "3" << "9" << "1" << "Calculator";
    // Multimedia and mouse values outside the known set read "Unknow".
    QTest::newRow("multimedia 7") << 1 << "3" << "7" << "1" << "Unknow";
    QTest::newRow("mouse forward") << 1 << "4" << "5" << "1" << "Forward";
    QTest::newRow("mouse 8") << 1 << "4" << "8" << "1" << "Unknow";
    // Disable, text and a non-numeric kind all leave the cap blank.
    QTest::newRow("disable") << 1 << "5" << "-1" << "1" << "";
    QTest::newRow("text") << 1 << "6" << "abc" << "1" << "";
    QTest::newRow("kind not a number") << 1 << "x" << "5" << "1" << "";
}

// Every kind an on-board key can carry is named on its cap, the same after
// a refresh of the view as right after a save.
void TestOnboardEditor::capTextPerKind()
{
    QFETCH(int, config);
    QFETCH(QString, type);
    QFETCH(QString, value);
    QFETCH(QString, mode);
    QFETCH(QString, text);
    m_xml.CreateXmlFile(m_macroPath.toStdString());
    // Registers macro 3 so the macro rows can find its name.
    m_xml.AddMacroNode(m_macroPath.toStdString(), "3", "Boss");
    auto loaded = load();
    DDevicePage &page = loaded->page;
    addConfig(*loaded, config, "Home");
    page.m_keyNameMap.insert(4, "A");
    page.m_keyNameMap.insert(5, "B");
    page.m_keyNameMap.insert(227, "Win");
    const std::string layer = page.m_onboardFilePaths[1].toStdString();
    const QByteArray key = QByteArray::number(config);
    // Removing any earlier item first leaves key 30 with only the item added next.
    m_xml.DeleteKeyItem(layer, key.constData(), "30");
    m_xml.AddKeyItem(layer, key.constData(), "30", "1", type.toUtf8().constData(), "1", mode.toUtf8().constData(),
                     value.toUtf8().constData());
    page.m_onboardConfigs->rebuildSelector();
    // Set directly so the view reads the configuration under test, whichever index the selector
    // picked.
    page.m_onboardConfigIndex = config;
    SoftKeyboardButCustom *cap = page.m_onboardPage->getKeyButtonMap().value(30);
    page.m_onboardLayer = 0;
    page.m_onboardKeyEditor->resetOnboardKeyView();
    QCOMPARE(cap->getShowText(), text);
    // Overwriting the cap proves that the update path rewrites it, instead of leaving the text
    // from the reset.
    cap->setShowText("-");
    page.m_onboardStatus = 1;
    // Runs the per-key update with status 1, the same path capTextAfterSave uses after a save.
    page.onShoudUpdateKeyboard(30);
    QCOMPARE(cap->getShowText(), text);
}

// A save in either layer reads that layer's file; the configuration list
// is neither read nor written.
void TestOnboardEditor::capTextAfterSave()
{
    auto loaded = load();
    DDevicePage &page = loaded->page;
    addConfig(*loaded, 1, "Home");
    page.m_onboardConfigs->rebuildSelector();
    page.m_onboardStatus = 1;
    const QByteArray list = readWholeFile(page.m_onboardFilePaths[0]);
    SoftKeyboardButCustom *cap = page.m_onboardPage->getKeyButtonMap().value(30);
    for (int layer : {0, 1}) {
        const std::string file = page.m_onboardFilePaths[1 + layer].toStdString();
        m_xml.DeleteKeyItem(file, "1", "30");
        // Multimedia items: value 9 in the default layer and value 2 in the FN1 layer.
        m_xml.AddKeyItem(file, "1", "30", "1", "3", "1", "1", layer == 0 ? "9" : "2");
        page.m_onboardLayer = layer;
        // The update reads the file of the current layer, so the same key shows a different text
        // per layer.
        page.onShoudUpdateKeyboard(30);
        QCOMPARE(cap->getShowText(), QString(layer == 0 ? "Calculator" : "Mute"));
    }
    // The list file stays byte for byte as it was after both updates.
    QCOMPARE(readWholeFile(page.m_onboardFilePaths[0]), list);
}

void TestOnboardEditor::remapShownInItsLayerOnly()
{
    auto loaded = load();
    DDevicePage &page = loaded->page;
    addConfig(*loaded, 1, "Home");
    // The remap exists only in the FN1 file.
    m_xml.AddKeyItem(page.m_onboardFilePaths[2].toStdString(), "1", "4", "A", "0", "1", "1", "41");
    page.m_onboardConfigs->rebuildSelector();
    SoftKeyboardButCustom *cap = page.m_onboardPage->getKeyButtonMap().value(4);
    // The default layer is shown first, so the cap starts blank.
    QCOMPARE(cap->getShowText(), QString());
    page.m_onboardLayer = 1;
    page.m_onboardKeyEditor->resetOnboardKeyView();
    QCOMPARE(cap->getShowText(), page.m_keyNameMap.value(41));
    // Ensures the name map knows code 41, so the comparison above is not blank against blank.
    QVERIFY(!cap->getShowText().isEmpty());
    page.m_onboardLayer = 0;
    page.m_onboardKeyEditor->resetOnboardKeyView();
    QCOMPARE(cap->getShowText(), QString());
}

void TestOnboardEditor::emptyKey()
{
    auto loaded = load();
    DDevicePage &page = loaded->page;
    addConfig(*loaded, 1, "Home");
    const std::string defaults = page.m_onboardFilePaths[1].toStdString();
    const std::string fn1 = page.m_onboardFilePaths[2].toStdString();
    for (const std::string &layer : {defaults, fn1})
        m_xml.AddKeyItem(layer, "1", "57", "Caps Lock", "0", "1", "1", "-20");
    m_xml.AddKeyItem(defaults, "1", "4", "A", "0", "1", "1", "5");
    // Key 4 has a different item in each layer: 5 in the default layer and 41 in FN1.
    m_xml.AddKeyItem(fn1, "1", "4", "A", "0", "1", "1", "41");
    page.m_onboardConfigs->rebuildSelector();
    // Layer 1 (FN1) is current for the first three right clicks.
    page.m_onboardLayer = 1;
    ScriptedDialogProvider dialogs;

    // A key without an item: nothing.
    page.findChild<CbNotice *>()->showNotice("-", QPoint());
    dialogs.answerMenu("Empty");
    page.m_onboardKeyEditor->onKeyboardMouseRightKeyClicked(5, "B");
    // Choosing "Empty" on key 5, which has no item, changes nothing and shows no notice.
    QCOMPARE(noticeText(page), QString("-"));
    // The menu is the only dialog request recorded.
    QCOMPARE(dialogs.requests(), QStringList({"menu|Empty"}));

    dialogs.answerMenu("Empty");
    page.m_onboardKeyEditor->onKeyboardMouseRightKeyClicked(57, "Caps Lock");
    QCOMPARE(noticeText(page), QString("Empty the key successful"));
    // Emptying Caps Lock removes its item from both layer files.
    QCOMPARE(itemsOf(m_xml, page.m_onboardFilePaths[1], 1, true), QStringList({"-10 Fn 0 -10", "4 A 0 5"}));
    QCOMPARE(itemsOf(m_xml, page.m_onboardFilePaths[2], 1, true), QStringList({"-10 Fn 0 -10", "4 A 0 41"}));

    dialogs.answerMenu("Empty");
    page.m_onboardKeyEditor->onKeyboardMouseRightKeyClicked(4, "A");
    QCOMPARE(itemsOf(m_xml, page.m_onboardFilePaths[1], 1, true), QStringList({"-10 Fn 0 -10", "4 A 0 5"}));
    // Emptying key 4 in FN1 removes only the FN1 item; the default layer keeps "4 A 0 5".
    QCOMPARE(itemsOf(m_xml, page.m_onboardFilePaths[2], 1, true), QStringList({"-10 Fn 0 -10"}));
    QCOMPARE(page.m_onboardPage->getKeyButtonMap().value(4)->getShowText(), QString());

    // A dismissed menu empties nothing.
    const QByteArray before = readWholeFile(page.m_onboardFilePaths[1]);
    page.m_onboardLayer = 0;
    // No menu answer is queued, so the menu is dismissed and the default layer file stays
    // unchanged.
    page.m_onboardKeyEditor->onKeyboardMouseRightKeyClicked(4, "A");
    QCOMPARE(readWholeFile(page.m_onboardFilePaths[1]), before);
}

void TestOnboardEditor::leftClickSetsUpPage_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("remapSetUp");
    // Only kind 1 prepares the remap page; kinds 5 to 9 leave it untouched.
    QTest::newRow("remap page") << 1 << true;
    for (int kind = 5; kind <= 9; ++kind)
        QTest::newRow(qPrintable(QString("kind %1").arg(kind))) << kind << false;
}

void TestOnboardEditor::leftClickSetsUpPage()
{
    QFETCH(int, kind);
    QFETCH(bool, remapSetUp);
    auto loaded = load();
    DDevicePage &page = loaded->page;
    addConfig(*loaded, 1, "Home");
    page.m_onboardConfigs->rebuildSelector();
    page.m_onboardLayer = 1;
    page.m_keyPageKind = kind;
    QTest::mouseClick(page.m_onboardPage->getKeyButtonMap().value(52), Qt::LeftButton);
    // Every kind records the clicked key's code and text on the page.
    QCOMPARE(page.m_onboardKeyDec, 52);
    QCOMPARE(page.m_onboardKeyCharacter, QString("' \""));
    DChangeKeyPage *remap = page.m_changeKeyPage;
    QCOMPARE(remap->getKeyDec(), remapSetUp ? 52 : -1);
    // In layer 1 the remap page is pointed at the FN1 file, path slot 2.
    QCOMPARE(remap->getProfileXmlPath(), remapSetUp ? page.m_onboardFilePaths[2] : QString());
    // Kinds that skip the remap page leave it at -1, with no path, hid, name map or character.
    QCOMPARE(remap->getHid(), remapSetUp ? page.getCurrentHid() : nullptr);
    QCOMPARE(remap->getKeyNameMap().isEmpty(), !remapSetUp);
    QCOMPARE(remap->getKeyCharacter(), remapSetUp ? QString("' \"") : QString());

    // The default page is told the key is to be emptied.
    page.m_keyPageKind = 10;
    QTest::mouseClick(page.m_onboardPage->getKeyButtonMap().value(4), Qt::LeftButton);
    QCOMPARE(page.m_resetDefaultPage->getKeyDec(), 4);
    QCOMPARE(page.m_resetDefaultPage->getKeyCharacter(), QString("Empty"));
}

// QTEST_MAIN supplies main with an application object; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestOnboardEditor)
#include "tst_onboardeditor.moc"

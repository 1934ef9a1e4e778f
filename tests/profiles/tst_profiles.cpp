/*
 * Checks how the device page handles profiles, in three groups: the profile list, adding and
 * renaming profiles, and loading a keyboard profile. Before each slot the user config is emptied.
 * Each test then loads a fresh page, edits the profile file directly through m_xml, calls the
 * page's handlers, and compares file text, widget state, or the emulated device's recorded writes.
 * configText, frameSheet and lightOf turn file text, row sheets and light items into values that
 * can be compared. The keyboard model is used for most tests and the mouse model for one add.
 */
#include "config/DDataManager.h"
#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "devicepage/devicePageFixture.h"
#include "testFile.h"
#include "tests/emulator/HidEmuRecorder.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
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
#include "ui/mainwidget/devicePage/keyFunction/DPerformancePage.h"
#include "ui/mainwidget/devicePage/keyFunction/DResetDefaultPage.h"
#include "ui/mainwidget/devicePage/lightEdit/ColorWheelTool.h"
#include "ui/mainwidget/devicePage/profiles/DProfileListPanel.h"
#include "ui/mainwidget/devicePage/profiles/profileListItem.h"
#include "ui_DDevicePage.h"
#include "widgets/ArrowWidget.h"
#include "widgets/CbNotice.h"
#include "widgets/CustomButton.h"
#include "widgets/ScriptedDialogProvider.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// One serial is used for every page these tests load.
const char *const kSerial = "A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6";
// These key codes are keys of the keyboard view's button map, which keyMarksOnlyOnFullRebuild
// checks for kF1 and kF3. The load tests write the same codes as "58", "59" and "60" in key items
// named F1 to F3.
const int kF1 = 58, kF2 = 59, kF3 = 60;


// The text of one profile's element in a profile file.
QByteArray configText(const QByteArray &file, const QByteArray &index)
{
    // The closing quote in the pattern keeps index "1" from matching an element whose index is
    // "10" or "11".
    const int from = file.indexOf("<config index=\"" + index + "\"");
    if (from < 0)
        return QByteArray();
    // The text runs up to, but not including, the next "</config>", so two profiles compare
    // without their closing tags. A missing start or end gives an empty array.
    const int to = file.indexOf("</config>", from);
    return to < 0 ? QByteArray() : file.mid(from, to - from);
}

// Returns the stylesheet of the row's child frame named "frame". Tests compare it with
// selectedSheet and unselectedSheet to tell which row is marked.
QString frameSheet(profileListItem *row)
{
    return row->findChild<QFrame *>("frame")->styleSheet();
}

// Builds a light item for one zone and effect type. Brightness 2, speed 1, green 7, blue 9 and
// mode type 1 are fixed and only red varies, so a test can tell by ledModeR which item reached the
// colour editor.
colorInfoData lightOf(int zone, int ledType, int r)
{
    colorInfoData light;
    light.ledKeyboardOrSide = zone;
    light.ledType = ledType;
    light.ledBrightness = 2;
    light.ledSpeed = 1;
    light.ledModeR = r;
    light.ledModeG = 7;
    light.ledModeB = 9;
    light.ledModeType = 1;
    return light;
}

} // namespace

// m_xml is the xmlInterface handed to every loaded page, and the tests also use it to write and
// read the profile file directly.
class TestProfiles : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all slots.
    void initTestCase();
    // Runs before every slot.
    void init();

    // List.
    void rowsInNumericOrderOneSelected();
    void rebuildKeepsOneRowPerProfile();
    void keyMarksOnlyOnFullRebuild_data();
    void keyMarksOnlyOnFullRebuild();
    void missingFileListsNothing();
    void rowSheetsAndSignals();
    void rowMenuModifyNameOnlyCloses();
    void headerMenu();

    // Add, name and link.
    void addKeyboardProfile();
    void addMouseProfile();
    void addOnMissingFileWritesFirstProfile();
    void okWithEmptyNameWritesNothing();
    void okSavesNameAndClearsLink();
    void oddNamesStoredAndLoadedAgain();
    void selectApplication_data();
    void selectApplication();

    // Keyboard profile load.
    void loadMovesKeyMarks();
    void loadInLightingViewDrawsNoMarks();
    void loadGivesEveryPageTheProfile();
    void loadHandsZonesToEditor_data();
    void loadHandsZonesToEditor();
    void musicalRhythmKeepsSynchronize_data();
    void musicalRhythmKeepsSynchronize();
    void loadOfMissingFileChangesNothing();

private:
    using Loaded = LoadedPage;
    // Loads a fresh page for the model, always with kSerial.
    std::unique_ptr<Loaded> load(const QString &model);
    // Adds profiles from, from+1, …, to with the given kind; both ends are included.
    void addProfiles(Loaded &loaded, int from, int to, int kind);

    xmlInterface m_xml;
    QString m_macroPath;
};

void TestProfiles::initTestCase()
{
    // Gives both models, the keyboard and the mouse, their display names, and keeps the macro file
    // path that every load passes on.
    m_macroPath = setUpDevicePageTests({{"VR43RGB", "VR43 RGB"}, {"MQ70", "MQ70 Mouse"}});
}

void TestProfiles::init()
{
    // Each slot starts from an emptied user config, so a profile file written by an earlier test
    // is not read by the next one.
    emptyUserConfig();
}

std::unique_ptr<TestProfiles::Loaded> TestProfiles::load(const QString &model)
{
    return loadPage(model, kSerial, m_macroPath, &m_xml);
}

void TestProfiles::addProfiles(Loaded &loaded, int from, int to, int kind)
{
    // Both ends are included: addProfiles(loaded, 2, 10, 0) adds nine profiles, indices 2 to 10
    // named Profile2 to Profile10.
    for (int n = from; n <= to; ++n) {
        const QByteArray index = QByteArray::number(n);
        // Writes the file only; the page's list shows these rows after the next loadProfileList.
        m_xml.AddConfigNode(loaded.path(), index.constData(), ("Profile" + index).constData(), "", "", kind);
    }
}

// ---------------------------------------------------------------------------
// List

void TestProfiles::rowsInNumericOrderOneSelected()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    const std::string path = loaded->path();
    // Recreating the file drops profile 1 as the load wrote it, so the rows come only from the
    // four nodes added below, in an order the list has to sort.
    m_xml.CreateXmlFile(path);
    m_xml.AddConfigNode(path, "10", "Ten", "", "", 0);
    m_xml.AddConfigNode(path, "1", "One", "/usr/bin/one", "", 0);
    m_xml.AddConfigNode(path, "2", "Two", "/usr/bin/two", "", 0);
    // An index made of letters, to show how a non-numeric index is placed.
    m_xml.AddConfigNode(path, "abc", "Letters", "", "", 0);
    // With index 2 current, the rebuild must mark its row and fill the name and link fields from
    // it.
    page.m_profileIndex = 2;
    page.loadProfileList(0);

    QStringList shown;
    for (profileListItem *row : page.m_profilePanel->items())
        shown << row->getProfileIndex() + " " + row->getProfileName();
    // An index that is no number sorts as 0.
    QCOMPARE(shown, QStringList({"abc Letters", "1 One", "2 Two", "10 Ten"}));

    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    const QString selected = profileListItem::selectedSheet(theme.MacroBorderColor, theme.MacroListItemSelectedColor);
    const QString unselected = profileListItem::unselectedSheet(theme.MacroBorderColor, theme.MacroListItemHoverColor);
    // Pins the exact text of both sheets. The selected sheet sets a fixed background; the plain
    // one sets a background only on hover.
    QCOMPARE(selected, QString("QFrame#frame{ border: none; border-bottom: 1px solid rgb(%1);} "
                               "QFrame#frame{background-color: rgb(%2); }")
                           .arg(theme.MacroBorderColor, theme.MacroListItemSelectedColor));
    QCOMPARE(unselected, QString("QFrame#frame{ border: none; border-bottom: 1px solid rgb(%1);} "
                                 "QFrame#frame:hover{\tbackground-color: rgb(%2); }")
                             .arg(theme.MacroBorderColor, theme.MacroListItemHoverColor));
    // Sorts each row into selected, plain, or neither by comparing its frame sheet with the two
    // expected sheets.
    QStringList sheets;
    for (profileListItem *row : page.m_profilePanel->items())
        sheets << (frameSheet(row) == selected ? "selected" : frameSheet(row) == unselected ? "plain" : "other");
    // Only the third row, index 2 after sorting, carries the selected sheet.
    QCOMPARE(sheets, QStringList({"plain", "plain", "selected", "plain"}));
    // The form shows the selected profile's name and linked program.
    QCOMPARE(page.m_form->textEdit_profileName->toPlainText(), QString("Two"));
    QCOMPARE(page.m_form->textEdit_profileLinkProgram->toPlainText(), QString("/usr/bin/two"));

    // Index 0 is no profile: the letters row stays plain.
    page.m_profileIndex = 0;
    page.loadProfileList(0);
    for (profileListItem *row : page.m_profilePanel->items())
        QCOMPARE(frameSheet(row), unselected);
}

void TestProfiles::rebuildKeepsOneRowPerProfile()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    addProfiles(*loaded, 2, 3, 0);
    page.loadProfileList(0);
    // A second rebuild with another argument must replace the rows, not add to them.
    page.loadProfileList(2);
    // Runs pending deferred deletions, so a row removed with deleteLater is gone before the
    // children are counted below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QLayout *layout = page.m_form->verticalLayout_30;
    // Three rows, for profiles 1 to 3 in index order, and then a spacer.
    QCOMPARE(layout->count(), 4);
    for (int n = 0; n < 3; ++n) {
        auto *row = qobject_cast<profileListItem *>(layout->itemAt(n)->widget());
        QVERIFY(row);
        QCOMPARE(row->getProfileIndex(), QString::number(n + 1));
    }
    QVERIFY(layout->itemAt(3)->spacerItem());
    // The scroll area's children, the layout and the panel all agree on three rows.
    QCOMPARE(page.m_form->scrollAreaWidgetContents_2->findChildren<profileListItem *>().size(), 3);
    QCOMPARE(page.m_profilePanel->items().size(), 3);
    QVERIFY(!page.m_profilePanel->selectedItem());
}

void TestProfiles::keyMarksOnlyOnFullRebuild_data()
{
    // The argument passed to loadProfileList, and whether key marks are drawn afterwards.
    QTest::addColumn<int>("argument");
    QTest::addColumn<bool>("marked");
    // Only argument 0 draws the marks; the rebuilds after import, add and save leave the keys as
    // they were.
    QTest::newRow("panel opened") << 0 << true;
    QTest::newRow("after import") << 1 << false;
    QTest::newRow("after add") << 2 << false;
    QTest::newRow("after save") << 3 << false;
}

void TestProfiles::keyMarksOnlyOnFullRebuild()
{
    QFETCH(int, argument);
    QFETCH(bool, marked);
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    const QMap<int, keyboardButCustom *> caps = page.m_keyboardView->getKeyButtonMap();
    QVERIFY(caps.contains(kF1) && caps.contains(kF3));
    // "9999" has no key in the map, so the rebuild must skip it; kF2 is not listed and must stay
    // unmarked.
    page.m_customKeyCodes = {QString::number(kF1), QString::number(kF3), "9999"};
    // Clears every mark first, so any mark seen afterwards came from the rebuild.
    for (keyboardButCustom *cap : caps)
        cap->setCustomStatus(false);

    page.loadProfileList(argument);
    QCOMPARE(caps.value(kF1)->isCustomStatus(), marked);
    QCOMPARE(caps.value(kF3)->isCustomStatus(), marked);
    QVERIFY(!caps.value(kF2)->isCustomStatus());
}

void TestProfiles::missingFileListsNothing()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    page.loadProfileList(0);
    page.m_form->textEdit_profileName->setPlainText("kept");
    // The first rebuild ran with the file present; the second one finds no file.
    QFile::remove(page.getProfileFilePath());
    page.loadProfileList(0);
    QVERIFY(page.m_profilePanel->items().isEmpty());
    // The layout keeps one item and the panel no rows.
    QCOMPARE(page.m_form->verticalLayout_30->count(), 1);
    // A missing file leaves the form as it was: the typed name is kept.
    QCOMPARE(page.m_form->textEdit_profileName->toPlainText(), QString("kept"));
    // The rebuild does not recreate the file.
    QVERIFY(!QFileInfo::exists(page.getProfileFilePath()));
}

void TestProfiles::rowSheetsAndSignals()
{
    profileListItem row;
    // A row has a fixed size, without any parent page.
    QCOMPARE(row.size(), QSize(381, 45));
    row.setProfileInfo("7", "Seven");
    QCOMPARE(row.findChild<QLabel *>("label_ProfileName")->text(), QString("Seven"));
    QSignalSpy clicked(&row, SIGNAL(sigProfileItemMouseClicked(QString, QString)));
    QSignalSpy exported(&row, SIGNAL(sigExportProfileChildList(QString, QString)));
    QSignalSpy deleted(&row, SIGNAL(sigDeleteProfile(QString, QString)));
    // One press and then a double click at the same point.
    QTest::mousePress(&row, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseDClick(&row, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // A double click is no second press.
    QCOMPARE(clicked.size(), 1);
    // The click signal carries the row's index and name.
    QCOMPARE(clicked.first(), QList<QVariant>({"7", "Seven"}));

    // The row must be shown for its menu to pop up visible.
    row.show();
    QTest::mouseClick(row.findChild<QPushButton *>("pushButton_ProfileOperate"), Qt::LeftButton);
    ArrowWidget *menu = row.getMenu();
    QVERIFY(menu);
    QCOMPARE(menu->size(), QSize(200, 120));
    QCOMPARE(menu->getArrowPos(), 93);
    QVERIFY(menu->isVisible());
    QWidget *exportLabel = menu->findChild<QLabel *>("label_Export");
    // Menu entries react to a release sent straight to their label, with no press before it.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(exportLabel, &release);
    QVERIFY(!menu->isVisible());
    // Export closes the menu and emits one signal carrying the row's index and name.
    QCOMPARE(exported.size(), 1);
    QCOMPARE(exported.first(), QList<QVariant>({"7", "Seven"}));

    QTest::mouseClick(row.findChild<QPushButton *>("pushButton_ProfileOperate"), Qt::LeftButton);
    // The delete entry is reached the same way and emits index and name once.
    QApplication::sendEvent(row.getMenu()->findChild<QLabel *>("label_Delete"), &release);
    QCOMPARE(deleted.size(), 1);
    QCOMPARE(deleted.first(), QList<QVariant>({"7", "Seven"}));
}

// The name-editing entry (label_ModifyNanme) only closes the menu; none of the row's three signals
// fires.
void TestProfiles::rowMenuModifyNameOnlyCloses()
{
    profileListItem row;
    row.setProfileInfo("3", "Three");
    row.show();
    QSignalSpy exported(&row, SIGNAL(sigExportProfileChildList(QString, QString)));
    QSignalSpy deleted(&row, SIGNAL(sigDeleteProfile(QString, QString)));
    QSignalSpy clicked(&row, SIGNAL(sigProfileItemMouseClicked(QString, QString)));
    QTest::mouseClick(row.findChild<QPushButton *>("pushButton_ProfileOperate"), Qt::LeftButton);
    QVERIFY(row.getMenu()->isVisible());
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(row.getMenu()->findChild<QLabel *>("label_ModifyNanme"), &release);
    QVERIFY(!row.getMenu()->isVisible());
    QCOMPARE(exported.size() + deleted.size() + clicked.size(), 0);
}

void TestProfiles::headerMenu()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    const QByteArray before = readWholeFile(page.getProfileFilePath());
    // The header's more-operations button opens the panel's menu, which also becomes the page's
    // popup widget.
    page.on_pushButton_MoreOperate_clicked();
    ArrowWidget *menu = page.m_profilePanel->moreOperateMenu();
    QVERIFY(menu);
    QCOMPARE(menu->size(), QSize(240, 220));
    QCOMPARE(menu->getArrowPos(), 113);
    QCOMPARE(page.m_popupWidget, menu);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // A release on this menu's delete label leaves the profile file byte for byte as it was.
    QApplication::sendEvent(menu->findChild<QLabel *>("label_Delete"), &release);
    QCOMPARE(readWholeFile(page.getProfileFilePath()), before);
}

// ---------------------------------------------------------------------------
// Add, name and link

void TestProfiles::addKeyboardProfile()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    const QString file = page.getProfileFilePath();
    // Profile 1's text, as the new keyboard wrote it, is the template the added profile must match
    // apart from index and name.
    const QByteArray first = configText(readWholeFile(file), "1");
    QVERIFY(first.contains("<customLight>"));
    // Profiles 1 to 10 exist, so the add must take index 11.
    addProfiles(*loaded, 2, 10, 0);
    page.loadProfileList(0);

    page.on_pushButton_Add_clicked();
    const QByteArray text = readWholeFile(file);
    // The same defaults the first profile of a new keyboard gets.
    QCOMPARE(configText(text, "11"),
             QByteArray(first).replace("index=\"1\" name=\"Profile1\"", "index=\"11\" name=\"Profile11\""));
    colorInfoData light;
    // All three zones, 0 to 2, hold an effect-2 item with brightness 3, speed 3, red 255, green 0,
    // blue 0 and mode type 1.
    for (int zone = 0; zone < 3; ++zone) {
        QVERIFY(m_xml.GetLightItem(file.toStdString(), "11", zone, 2, &light));
        QCOMPARE(QList<int>({light.ledBrightness, light.ledSpeed, light.ledModeR, light.ledModeG, light.ledModeB,
                             light.ledModeType}),
                 QList<int>({3, 3, 255, 0, 0, 1}));
    }
    std::list<customLedInfo> layouts;
    m_xml.GetCustomLeds(file.toStdString(), "11", &layouts);
    // The new profile also gets five custom LED layouts.
    QCOMPARE(int(layouts.size()), 5);
    QCOMPARE(noticeText(page), QString("Add profile successful"));
    // Adding does not switch profiles: both the page and the stored profile index stay 1.
    QCOMPARE(page.getProfileIndex(), 1);
    QCOMPARE(m_xml.GetProfileIndex(file.toStdString()), 1);
    // The list is rebuilt with eleven rows, and the new one is last.
    QCOMPARE(page.m_profilePanel->items().size(), 11);
    QCOMPARE(page.m_profilePanel->items().last()->getProfileName(), QString("Profile11"));
}

void TestProfiles::addMouseProfile()
{
    auto loaded = load("MQ70");
    DDevicePage &page = loaded->page;
    const QString file = page.getProfileFilePath();
    const QByteArray first = configText(readWholeFile(file), "1");
    // Index 2 is added and then deleted, and index 3 added, so the highest index is 3 with a gap
    // at 2.
    addProfiles(*loaded, 2, 2, 1);
    m_xml.DeleteNode(loaded->path(), "2");
    addProfiles(*loaded, 3, 3, 1);

    // The add takes 4, one past the highest index, and does not reuse the gap at 2.
    page.on_pushButton_Add_clicked();
    const QByteArray added = configText(readWholeFile(file), "4");
    QCOMPARE(added, QByteArray(first).replace("index=\"1\" name=\"Profile1\"", "index=\"4\" name=\"Profile4\""));
    // The mouse template has six key items, a DPI block using index 3 and an empty customLight
    // element, unlike the keyboard one.
    QCOMPARE(added.count("<item index="), 6);
    QVERIFY(added.contains("<dpi usingIndex=\"3\">"));
    QVERIFY(added.contains("feature1=\"2\""));
    QVERIFY(added.contains("<customLight />"));
    QCOMPARE(noticeText(page), QString("Add profile successful"));
    QCOMPARE(m_xml.GetProfileIndex(file.toStdString()), 1);
}

void TestProfiles::addOnMissingFileWritesFirstProfile()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    const QString file = page.getProfileFilePath();
    const QByteArray firstFile = readWholeFile(file);
    // With the profile file gone, the add must build the file from nothing.
    QVERIFY(QFile::remove(file));

    page.on_pushButton_Add_clicked();
    // The result is the same file, byte for byte, that the first load wrote, with one row.
    QCOMPARE(readWholeFile(file), firstFile);
    QVERIFY(!firstFile.contains("TEST.EXE"));
    QCOMPARE(page.m_profilePanel->items().size(), 1);
    QCOMPARE(noticeText(page), QString("Add profile successful"));
}

void TestProfiles::okWithEmptyNameWritesNothing()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    const QByteArray before = readWholeFile(page.getProfileFilePath());
    // The name is empty while a link is typed, to show that the link alone is not saved.
    page.m_form->textEdit_profileName->setPlainText("");
    page.m_form->textEdit_profileLinkProgram->setPlainText("/bin/true");
    QTest::mouseClick(page.m_form->pushButton_OK, Qt::LeftButton);
    // A notice stops the save and the file stays unchanged.
    QCOMPARE(noticeText(page), QString("Profile name can't empty"));
    QCOMPARE(readWholeFile(page.getProfileFilePath()), before);
}

void TestProfiles::okSavesNameAndClearsLink()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    const std::string path = loaded->path();
    addProfiles(*loaded, 2, 2, 0);
    // Profile 1 gets a link, so the test can see OK clear it.
    m_xml.SetConfigInfo(path, "1", "Profile1", "/usr/bin/old", "");
    page.loadProfileList(0);
    QCOMPARE(page.m_form->textEdit_profileLinkProgram->toPlainText(), QString("/usr/bin/old"));

    page.m_form->textEdit_profileName->setPlainText("Work");
    page.m_form->textEdit_profileLinkProgram->setPlainText("");
    // OK saves into the current profile, 1.
    QTest::mouseClick(page.m_form->pushButton_OK, Qt::LeftButton);

    profileConfigInfo header;
    m_xml.GetConfigInfo(path, "1", &header);
    QCOMPARE(fixedTextRead(header.name), QString("Work"));
    QCOMPARE(fixedTextRead(header.proFileAppName), QString());
    // The cleared link is written as an empty attribute next to the new name.
    QVERIFY(readWholeFile(page.getProfileFilePath()).contains("name=\"Work\" proFileAppName=\"\""));
    QCOMPARE(noticeText(page), QString("Modify profile info successful"));
    // The header label, the page's name field and the first row all take the new name; the second
    // row keeps its own.
    QCOMPARE(page.m_form->label_currentProfileName->text(), QString("Work"));
    QCOMPARE(page.m_profileName, QString("Work"));
    QCOMPARE(page.m_profilePanel->items().first()->getProfileName(), QString("Work"));
    QCOMPARE(page.m_profilePanel->items().last()->getProfileName(), QString("Profile2"));
}

void TestProfiles::oddNamesStoredAndLoadedAgain()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    // The name holds markup, a newline, an ampersand, quotes and 300 two-byte UTF-8 characters.
    const QString name = QString("<b>Über</b>\nline & \"q\" ") + QString(300, QChar(0x00E9));
    page.m_form->textEdit_profileName->setPlainText(name);
    QTest::mouseClick(page.m_form->pushButton_OK, Qt::LeftButton);

    // The file stays readable and holds the whole name as UTF-8.
    const QByteArray file = readWholeFile(page.getProfileFilePath());
    // All 300 characters reach the file, so the stored name is not cut.
    QCOMPARE(file.count(QString(QChar(0x00E9)).toUtf8()), 300);
    // The markup is escaped as entities and the Ü is stored as UTF-8 bytes.
    QVERIFY(file.contains("&lt;b&gt;\xc3\x9c"));
    xmlInterface other;
    // A separate xmlInterface still parses the file and finds one profile.
    QCOMPARE(int(other.SelectAllNodes(loaded->path()).size()), 1);
    // The row shows the text as typed, not as markup, within its width.
    auto *label = page.m_profilePanel->items().first()->findChild<QLabel *>("label_ProfileName");
    // Plain text format stops the label from rendering the name's markup.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(label->text().size() > 20);
    QVERIFY(name.startsWith(label->text()));
    // The row label shows a prefix of the name, longer than 20 characters, within 140 pixels.
    QVERIFY(label->maximumWidth() <= 140);

    // Loading the profile again shows the name as far as its record holds
    // it, cut on a character boundary.
    page.loadKeyboardProfile(1);
    // The expected label is the longest prefix whose UTF-8 form is at most 127 bytes. The 23
    // characters before the é run take 24 bytes; 51 é add 102, making 126, and a 52nd would make
    // 128, so the prefix stops there.
    QString expected;
    for (const QChar c : name) {
        if ((expected + c).toUtf8().size() > 127)
            break;
        expected += c;
    }
    QCOMPARE(page.m_form->label_currentProfileName->text(), expected);
}

void TestProfiles::selectApplication_data()
{
    // Answer 0 scripts an existing file, 1 a path that does not exist, and 2 scripts nothing, as a
    // cancel.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("taken");
    QTest::newRow("existing file") << 0 << true;
    QTest::newRow("no such file") << 1 << false;
    QTest::newRow("cancelled") << 2 << false;
}

void TestProfiles::selectApplication()
{
    QFETCH(int, answer);
    QFETCH(bool, taken);
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    QTemporaryDir folder;
    const QString program = folder.path() + "/game";
    QFile f(program);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // The dialog provider records each request and gives back the scripted path.
    ScriptedDialogProvider dialogs;
    if (answer == 0)
        dialogs.answerPath(program);
    else if (answer == 1)
        dialogs.answerPath(folder.path() + "/gone");
    page.m_form->textEdit_profileLinkProgram->setPlainText("before");
    const QByteArray file = readWholeFile(page.getProfileFilePath());

    QTest::mouseClick(page.m_form->pushButton_selectAppPath, Qt::LeftButton);
    // One open request, titled "Select exe", starting in the desktop folder with filter App(*).
    QCOMPARE(dialogs.requests(),
             QStringList({"open|Select exe|" + QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                          + "|App(*)"}));
    // Only an existing file replaces the link text. Choosing never writes the profile file.
    QCOMPARE(page.m_form->textEdit_profileLinkProgram->toPlainText(), taken ? program : QString("before"));
    QCOMPARE(readWholeFile(page.getProfileFilePath()), file);
}

// ---------------------------------------------------------------------------
// Keyboard profile load

void TestProfiles::loadMovesKeyMarks()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    const std::string path = loaded->path();
    addProfiles(*loaded, 2, 2, 0);
    // Profile 1 marks F1 and F2; profile 2 marks only F3.
    m_xml.AddKeyItem(path, "1", "58", "F1", "1", "1", "1", "5");
    m_xml.AddKeyItem(path, "1", "59", "F2", "1", "1", "1", "6");
    m_xml.AddKeyItem(path, "2", "60", "F3", "1", "1", "1", "7");
    const QMap<int, keyboardButCustom *> caps = page.m_keyboardView->getKeyButtonMap();

    page.loadKeyboardProfile(1);
    QCOMPARE(page.m_customKeyCodes, QList<QString>({"58", "59"}));
    QVERIFY(caps.value(kF1)->isCustomStatus() && caps.value(kF2)->isCustomStatus());

    // Loading profile 2 clears the marks of keys it lacks, records only its code, and updates the
    // index and the header name.
    page.loadKeyboardProfile(2);
    QCOMPARE(page.m_customKeyCodes, QList<QString>({"60"}));
    QVERIFY(!caps.value(kF1)->isCustomStatus());
    QVERIFY(!caps.value(kF2)->isCustomStatus());
    QVERIFY(caps.value(kF3)->isCustomStatus());
    QCOMPARE(page.getProfileIndex(), 2);
    QCOMPARE(page.m_form->label_currentProfileName->text(), QString("Profile2"));
}

void TestProfiles::loadInLightingViewDrawsNoMarks()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    const std::string path = loaded->path();
    addProfiles(*loaded, 2, 2, 0);
    m_xml.AddKeyItem(path, "1", "58", "F1", "1", "1", "1", "5");
    m_xml.AddKeyItem(path, "2", "60", "F3", "1", "1", "1", "7");
    page.loadKeyboardProfile(1);
    const QMap<int, keyboardButCustom *> caps = page.m_keyboardView->getKeyButtonMap();
    QVERIFY(caps.value(kF1)->isCustomStatus());

    // In main view 1 the load updates the key codes and clears the old marks but draws no new
    // ones.
    page.m_mainViewIndex = 1;
    page.loadKeyboardProfile(2);
    QVERIFY(!caps.value(kF1)->isCustomStatus());
    QVERIFY(!caps.value(kF3)->isCustomStatus());
    QCOMPARE(page.m_customKeyCodes, QList<QString>({"60"}));
    // The profile panel draws them.
    page.loadProfileList(0);
    QVERIFY(caps.value(kF3)->isCustomStatus());
}

void TestProfiles::loadGivesEveryPageTheProfile()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    addProfiles(*loaded, 2, 5, 0);
    page.loadKeyboardProfile(5);
    // Every one of the twelve function pages must report the profile that was loaded.
    const QList<int> indices = {
        page.m_macroCmdPage->getProfileIndex(),      page.m_changeKeyPage->getProfileIndex(),
        page.m_keyCombinationPage->getProfileIndex(), page.m_multimediaPage->getProfileIndex(),
        page.m_mouseKeyPage->getProfileIndex(),       page.m_keyDisablePage->getProfileIndex(),
        page.m_keyWithTextPage->getProfileIndex(),    page.m_changProfilePage->getProfileIndex(),
        page.m_keyWithAppPage->getProfileIndex(),     page.m_resetDefaultPage->getProfileIndex(),
        page.m_hotKeyPage->getProfileIndex(),         page.m_performancePage->getProfileIndex()};
    // Twelve copies of 5.
    QCOMPARE(indices, QVector<int>(12, 5).toList());
}

void TestProfiles::loadHandsZonesToEditor_data()
{
    QTest::addColumn<bool>("keyItem");
    QTest::addColumn<bool>("sideItem");
    QTest::addColumn<int>("editorRed");
    QTest::addColumn<QStringList>("sent");
    // Effect 6 shows its own colours; side effect 4 in full colour is sent red.
    const QString key = "01070000000e0602010b0709000000";
    const QString side = "01080000000d040201ff0000000000";
    // The editor's expected red is the red of the last zone handed to it: 22 from the side item,
    // 11 from the key item alone, or the 99 it held before when no item exists.
    QTest::newRow("both zones") << true << true << 22 << QStringList({key, side});
    QTest::newRow("key zone only") << true << false << 11 << QStringList({key});
    QTest::newRow("neither") << false << false << 99 << QStringList();
}

// The editor ends with the last zone handed over, and the keyboard gets the
// key zone's effect before the side zone's; a zone without its active item
// hands nothing, sends nothing and keeps the synchronize state.
void TestProfiles::loadHandsZonesToEditor()
{
    QFETCH(bool, keyItem);
    QFETCH(bool, sideItem);
    QFETCH(int, editorRed);
    QFETCH(QStringList, sent);
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    const std::string path = loaded->path();
    addProfiles(*loaded, 2, 2, 0);
    if (keyItem)
        m_xml.AddLightItem(path, "2", lightOf(0, 6, 11));
    if (sideItem)
        m_xml.AddLightItem(path, "2", lightOf(1, 4, 22));
    // The active effect indices and the stored synchronize state are set even when the items are
    // absent. That lets the "neither" row test an active index with no matching item.
    m_xml.SetLightUsingIndex(path, "2", 0, 6);
    m_xml.SetLightUsingIndex(path, "2", 1, 4);
    m_xml.SetSynchronizeStatus(path, "2", 1);
    // The editor and the synchronize checkbox start from values that no stored item holds.
    page.m_colorWheelTool->setLightConfig(lightOf(0, 3, 99));
    page.m_form->checkBox_LightSynchronize->setChecked(false);
    page.m_lightSynchronize = 0;
    // Waits until reports from the page load have drained, then clears the recorder so that only
    // this profile load's writes are counted.
    QTest::qWait(200);
    loaded->bench.backend.recorder()->clear();

    page.loadKeyboardProfile(2);
    auto effects = [&loaded]() {
        QStringList out;
        for (const HidEmuRecord &r : loaded->bench.backend.recorder()->records()) {
            // Keeps only writes whose second byte is one of the two commands in the expected rows,
            // each as the hex of its first 15 bytes.
            const unsigned char command = static_cast<unsigned char>(r.bytes.at(1));
            if (r.direction == 'W' && (command == 0x07 || command == 0x08))
                out << QString::fromLatin1(r.bytes.left(15).toHex());
        }
        return out;
    };
    // Waits for the expected count, then waits a little longer, so that a late extra write would
    // still show in the comparison.
    QTRY_COMPARE_WITH_TIMEOUT(effects().size(), sent.size(), 5000);
    QTest::qWait(200);
    QCOMPARE(effects(), sent);
    QCOMPARE(page.m_colorWheelTool->getLightConfig().ledModeR, editorRed);
    // Both effect types come from the active indices, even when the items are missing.
    QCOMPARE(page.m_keyboardLightType, 6);
    QCOMPARE(page.m_sideLightType, 4);
    // The stored synchronize value 1 is taken only when the key zone's active item exists;
    // otherwise the unchecked state stays.
    QCOMPARE(page.m_form->checkBox_LightSynchronize->isChecked(), keyItem);
    QCOMPARE(page.m_lightSynchronize, keyItem ? 1 : 0);
}

void TestProfiles::musicalRhythmKeepsSynchronize_data()
{
    // The stored synchronize value, the main view before the load, and the main view expected
    // after it.
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("viewBefore");
    QTest::addColumn<int>("viewAfter");
    QTest::newRow("stored off, key view") << 0 << 0 << 0;
    // A load that starts in view 1 ends in view 0, while the profile panel view 2 stays where it
    // was.
    QTest::newRow("stored on, lighting view") << 1 << 1 << 0;
    QTest::newRow("stored off, profile panel") << 0 << 2 << 2;
}

void TestProfiles::musicalRhythmKeepsSynchronize()
{
    QFETCH(int, stored);
    QFETCH(int, viewBefore);
    QFETCH(int, viewAfter);
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    const std::string path = loaded->path();
    addProfiles(*loaded, 2, 2, 0);
    // The key zone's active effect is 100. The load must then turn synchronize on whatever was
    // stored, select LED id 14 and select the musical rhythm button.
    m_xml.AddLightItem(path, "2", lightOf(0, 100, 40));
    m_xml.SetLightUsingIndex(path, "2", 0, 100);
    m_xml.SetSynchronizeStatus(path, "2", stored);
    // View 1 is reached through the main page's index change handler and view 2 by opening the
    // profile list, as the user would reach them.
    if (viewBefore == 1)
        page.onCurIndexChangedMainPage(1);
    else if (viewBefore == 2)
        page.openProfileList();
    QCOMPARE(page.m_mainViewIndex, viewBefore);
    page.m_form->checkBox_LightSynchronize->setChecked(false);

    page.loadKeyboardProfile(2);
    QVERIFY(page.m_form->checkBox_LightSynchronize->isChecked());
    QCOMPARE(page.m_lightSynchronize, 1);
    QCOMPARE(page.m_selectedLedId, 14);
    QVERIFY(page.m_form->toolButton_MusicalRhythm->isSelected());
    QCOMPARE(page.m_mainViewIndex, viewAfter);
}

void TestProfiles::loadOfMissingFileChangesNothing()
{
    auto loaded = load("VR43RGB");
    DDevicePage &page = loaded->page;
    // Profile 1 marks F1 before the file is removed.
    m_xml.AddKeyItem(loaded->path(), "1", "58", "F1", "1", "1", "1", "5");
    page.loadKeyboardProfile(1);
    QVERIFY(QFile::remove(page.getProfileFilePath()));
    // Loading index 3 from a missing file changes only the page's profile index. The key codes,
    // F1's mark and the header name of profile 1 stay, and no file is created.
    page.loadKeyboardProfile(3);
    QCOMPARE(page.getProfileIndex(), 3);
    QCOMPARE(page.m_customKeyCodes, QList<QString>({"58"}));
    QVERIFY(page.m_keyboardView->getKeyButtonMap().value(kF1)->isCustomStatus());
    QCOMPARE(page.m_form->label_currentProfileName->text(), QString("Profile1"));
    QVERIFY(!QFileInfo::exists(page.getProfileFilePath()));
}

QTEST_MAIN(TestProfiles)
#include "tst_profiles.moc"

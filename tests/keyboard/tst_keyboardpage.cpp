/*
 * Tests the on-screen keyboard page: layouts loaded by model code from the shipped files or parsed
 * from small JSON texts, the grid of caps built from them, clicking, band selection, custom light
 * colours, cap painting, the Enter key's notch and the hover bubble. initTestCase hands
 * DDataManager the shipped model list with one model given no picture size and one removed, and
 * later tests rely on that map for the page's size. Most tests make a fresh keyboardPage, call
 * setModel or parseKeyboardInfo, then reach caps by usage through getKeyButtonMap or by row and
 * column through m_keyButtons. cleanup deletes any bubble a test left open, because bubbles are
 * top-level widgets and would otherwise be counted by the next test's openBubbles.
 */
#include "config/DDataManager.h"
#include "deviceModelList.h"
#include "config/fixedText.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardKeyTool.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "ui/mainwidget/devicePage/lightEdit/sideLightButtonCustom.h"
#include "widgets/ArrowWidget.h"
#include "widgets/dragShowArea.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <QtTest>

// The on-screen keyboard built from the shipped layouts and from small
// layout texts: placement, picking, the drag band, the custom-light colours,
// the hover bubble and the two-level Enter.
namespace {

// A light background, unlike the picture, for the widget the page lies on;
// the page's margin shows it.
QColor showsThrough(QWidget *beneath)
{
    // The object-name selector keeps the background on this widget alone, so the page and its
    // children do not take it.
    beneath->setObjectName(QStringLiteral("beneath"));
    beneath->setStyleSheet(QStringLiteral("QWidget#beneath{background-color: rgb(200, 210, 220);}"));
    beneath->setAttribute(Qt::WA_StyledBackground);
    // WA_StyledBackground makes a plain QWidget paint its style-sheet background; the returned
    // colour is what margin pixels are compared with.
    return QColor(200, 210, 220);
}

} // namespace

class tst_keyboardpage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void modelSize_data();
    void modelSize();
    void capPlacement_data();
    void capPlacement();
    void sideLights();
    void sideLightPaintedRoundPicture();
    void missingLayout();
    void refusedModelCode();
    void notJson();
    void emptyCellsGetPlaceholders();
    void click_data();
    void click();
    void clickSameKeyAgain();
    void clickDisabledOutsideEditor();
    void editorClickToggles();
    void band_data();
    void band();
    void bandByMouse();
    void secondBandReplacesFirst();
    void selectedKeysColor();
    void lightColorNeedsEnabling();
    void capPaint_data();
    void capPaint();
    void customKeyView();
    void enterNotch_data();
    void enterNotch();
    void hoverBubble_data();
    void hoverBubble();
    void renderModels_data();
    void renderModels();
};

namespace {

// Fills only the name, the picture size and the key count; a zero width and height stand for a
// model without a picture size.
hidListInfo modelRow(const char *model, int width, int height, int keys)
{
    hidListInfo row;
    // fixedTextCopy writes into the fixed-size name field.
    fixedTextCopy(row.hidName, model);
    row.SizeWidth = width;
    row.SizeHeight = height;
    row.keyNum = keys;
    return row;
}

keyboardButCustom *capOf(keyboardPage &page, int usage)
{
    // QMap::value gives nullptr when no cap has that usage, so callers check the pointer before
    // use.
    return page.getKeyButtonMap().value(usage);
}

QSet<int> usagesOf(const QList<keyboardButCustom *> &caps)
{
    QSet<int> out;
    // getKeyDec is the usage the key map is keyed by.
    for (keyboardButCustom *cap : caps)
        out.insert(cap->getKeyDec());
    return out;
}

QList<ArrowWidget *> openBubbles()
{
    QList<ArrowWidget *> out;
    // Only top-level widgets are searched; the tests expect each bubble to be one.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *bubble = qobject_cast<ArrowWidget *>(w))
            out << bubble;
    }
    return out;
}

// A layout text with one Enter key in row 04.
QByteArray enterLayout(int specialEnterKey)
{
    // specialEnterKey turns the two-level Enter on with 1 and off with 0; the single key is the
    // first of layout row 04, which lands in grid row 3, and has usage 40.
    return "{\"Keyboard\": {\"sideLightHave\": 0, \"supportOnboard\": 0, \"specialEnterKey\": "
        + QByteArray::number(specialEnterKey) + ", \"showOnboardSelect\": 0, \"specialEnterKeyShape\": 1},"
        " \"EveryKeyInfo_Row04\": [{\"PosX\": 100, \"PosY\": 10, \"Width\": 60, \"Height\": 60, \"Dec\": 40,"
        " \"qtDec\": 13, \"Character\": \"Enter\"}]}";
}

// The debug line printed when no layout file is found; ignoreMessage expects it, so a test fails
// if the line is not printed.
const char *missingFileMessage = "------------------------ loadKeyboardInfo => fp == NULL -------------------------";

} // namespace

void tst_keyboardpage::initTestCase()
{
    // The shipped device model list, as the main window hands it over, with
    // one model made unusable and one left out.
    QMap<QString, hidListInfo> models = shippedDeviceModels();
    // Seven shipped models are expected, so a change in the list or its reader fails here before
    // any size below is relied on.
    QCOMPARE(models.size(), 7);
    // H661RGB is given a zero picture size, the model made unusable.
    models.insert(QStringLiteral("H661RGB"), modelRow("H661RGB", 0, 0, 104));
    // LV2TQ_MRGB is dropped from the map, while modelSize shows that its layout still loads.
    models.remove(QStringLiteral("LV2TQ_MRGB"));
    // Set once for the whole run, because DDataManager's single instance is shared by every test.
    DDataManager::getInstance()->setHidListInfoMap(models);
}

void tst_keyboardpage::cleanup()
{
    qDeleteAll(openBubbles());
}

void tst_keyboardpage::modelSize_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("keys");
    QTest::addColumn<bool>("sideLight");

    // (SizeWidth + 20) x (SizeHeight + 20) of the device model list.
    QTest::newRow("VR43RGB") << QStringLiteral("VR43RGB") << QSize(710, 248) << 104 << true;
    QTest::newRow("PX52JDRGB") << QStringLiteral("PX52JDRGB") << QSize(660, 248) << 98 << true;
    QTest::newRow("H318RGB") << QStringLiteral("H318RGB") << QSize(480, 180) << 61 << false;
    QTest::newRow("QL7730VRGB") << QStringLiteral("QL7730VRGB") << QSize(580, 220) << 84 << false;
    // A zero picture size leaves the 720 x 230 default, while the layout still places all 104
    // keys.
    QTest::newRow("no picture size keeps the default") << QStringLiteral("H661RGB") << QSize(720, 230) << 104 << false;
    // A model missing from the list still loads its 84 keys, at the default size.
    QTest::newRow("not in the model list") << QStringLiteral("LV2TQ_MRGB") << QSize(720, 230) << 84 << false;
}

void tst_keyboardpage::modelSize()
{
    QFETCH(QString, model);
    QFETCH(QSize, size);
    QFETCH(int, keys);
    QFETCH(bool, sideLight);

    keyboardPage page;
    // The load signal fires once for each successful load.
    QSignalSpy loaded(&page, &keyboardPage::sigKeyboardAlreadyLoad);
    page.setModel(model);
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(page.size(), size);
    // The page is fixed in size: minimum and maximum equal the size.
    QCOMPARE(page.minimumSize(), size);
    QCOMPARE(page.maximumSize(), size);
    QCOMPARE(page.hasSideLight(), sideLight);
    // isSupportOnboard is expected true for every model in this table.
    QVERIFY(page.isSupportOnboard());

    int sized = 0;
    // Every grid cell holds a cap, placed or not; only caps with a non-empty size count as keys.
    for (int r = 0; r < keyboardPage::rowCount; ++r) {
        for (int c = 0; c < keyboardPage::columnCount; ++c) {
            keyboardButCustom *cap = page.m_keyButtons[r][c];
            QVERIFY(cap);
            QCOMPARE(cap->getRow(), r);
            QCOMPARE(cap->getColumn(), c);
            QCOMPARE(cap->parentWidget(), &page);
            sized += cap->width() > 0 && cap->height() > 0;
        }
    }
    QCOMPARE(sized, keys);
    // Row 6 and column 22 lie outside the grid and give null, which with the 132 caps of
    // emptyCellsGetPlaceholders makes the grid 6 rows by 22 columns.
    QCOMPARE(page.keyButtonAt(6, 0), nullptr);
    QCOMPARE(page.keyButtonAt(0, 22), nullptr);
    QCOMPARE(page.keyButtonAt(-1, 0), nullptr);
    // All placeholders share usage 0, so the map holds one cap per key plus one.
    QCOMPARE(page.getKeyButtonMap().size(), keys + 1);
}

void tst_keyboardpage::capPlacement_data()
{
    QTest::addColumn<int>("usage");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // The caption is the key's text as stored, JSON quotes and escapes included, for example "Esc"
    // inside its quotes.
    QTest::addColumn<QString>("caption");

    // Layout pixels plus the 10 px margin round the picture.
    QTest::newRow("Esc") << 41 << QRect(30, 26, 27, 30) << 0 << 0 << QStringLiteral("\"Esc\"");
    QTest::newRow("F1") << 58 << QRect(88, 26, 27, 30) << 0 << 2 << QStringLiteral("\"F1\"");
    QTest::newRow("Backspace") << 42 << QRect(407, 64, 56, 30) << 1 << 13 << QStringLiteral("\"Backspace\"");
    // Layout Row03 is grid row 2, and its fourteenth key is column 13.
    QTest::newRow("backslash, 14th of row 03") << 49 << QRect(422, 96, 42, 30) << 2 << 13 << QStringLiteral("\"\\\"|\"");
    QTest::newRow("Enter") << 40 << QRect(400, 128, 63, 30) << 3 << 12 << QStringLiteral("\"Enter\"");
    // The keypad Enter spans two rows: 62 px high, two 30 px rows plus the 2 px gap between rows
    // 32 px apart.
    QTest::newRow("keypad Enter") << 88 << QRect(654, 160, 27, 62) << 4 << 21 << QStringLiteral("\"Enter\"");
    // Space is the fourth cap of the bottom row, at column 3.
    QTest::newRow("Space") << 44 << QRect(139, 192, 179, 30) << 5 << 3 << QStringLiteral("\"Space\"");
}

void tst_keyboardpage::capPlacement()
{
    QFETCH(int, usage);
    QFETCH(QRect, geometry);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, caption);

    keyboardPage page;
    page.setModel(QStringLiteral("VR43RGB"));
    keyboardButCustom *cap = capOf(page, usage);
    QVERIFY(cap);
    QCOMPARE(cap->geometry(), geometry);
    // getPosX and getPosY report the placed position, margin included, the same as geometry.
    QCOMPARE(QPoint(cap->getPosX(), cap->getPosY()), geometry.topLeft());
    QCOMPARE(page.m_keyButtons[row][column], cap);
    QCOMPARE(cap->getKeyCharacter(), caption);
    QVERIFY(!cap->isSelected());
    // VR43RGB's Enter is flat, with no notch.
    QVERIFY(!cap->isSpecialEnter());
}

// The ring is painted by the page round the picture, from a picture of its
// background with the segments kept on it: on screen each segment shows its
// glow over the page's background as it would paint it itself, colours
// changed one by one included, and a hidden segment leaves the background.
void tst_keyboardpage::sideLightPaintedRoundPicture()
{
    QWidget beneath;
    const QColor background = showsThrough(&beneath);
    keyboardPage page(&beneath);
    page.setModel(QStringLiteral("VR43RGB"));
    // Showing the side light makes only the valid segments visible, 45 of the 49.
    page.setSideLightVisible(true);
    beneath.resize(page.size());
    beneath.show();
    QVERIFY(QTest::qWaitForWindowExposed(&beneath));
    QList<sideLightButtonCustom *> shown;
    for (sideLightButtonCustom *led : page.getSideLightButtons())
        if (led->isVisible())
            shown << led;
    QCOMPARE(shown.size(), 45);
    const auto onScreen = [&beneath](const QRect &area) {
        // The real screen contents are grabbed, so what is compared is the page's own painting of
        // the ring, not each segment's paint.
        return beneath.windowHandle()->screen()->grabWindow(beneath.winId()).toImage().copy(area);
    };
    const auto glowOf = [&background](sideLightButtonCustom *led) {
        // The expected look is the segment's lit paint drawn over the plain background in an image
        // of the segment's size.
        QImage image(led->size(), QImage::Format_RGB32);
        image.fill(background);
        QPainter painter(&image);
        led->paintLit(&painter, QPoint());
        return image;
    };
    // Hues 8 degrees apart, so a segment painted in a neighbour's place would differ.
    for (int i = 0; i < shown.size(); ++i)
        shown[i]->setColor(QColor::fromHsv(i * 8, 255, 255));
    for (sideLightButtonCustom *led : qAsConst(shown)) {
        // Segments do not repaint themselves, so the screen grab is compared; QTRY_COMPARE waits
        // for the page's repaint.
        QVERIFY(!led->updatesEnabled());
        QTRY_COMPARE(onScreen(led->geometry()), glowOf(led));
    }
    // One segment changes, then one goes.
    shown[3]->setColor(QColor(0, 0, 255, 128));
    // A half-transparent colour checks that the glow blends with the background as the segment
    // itself would paint it.
    QTRY_COMPARE(onScreen(shown[3]->geometry()), glowOf(shown[3]));
    // The neighbour is compared at once, not waited for: it must still hold its own glow after
    // shown[3]'s change.
    QCOMPARE(onScreen(shown[4]->geometry()), glowOf(shown[4]));
    shown[5]->hide();
    // Once repainted, the centre pixel of a hidden segment shows the background.
    QTRY_COMPARE(QColor(onScreen(shown[5]->geometry()).pixel(shown[5]->width() / 2, shown[5]->height() / 2)),
                 background);
}

void tst_keyboardpage::sideLights()
{
    keyboardPage page;
    page.setModel(QStringLiteral("VR43RGB"));
    const QList<sideLightButtonCustom *> leds = page.getSideLightButtons();
    // VR43RGB has 49 segment slots, 45 of them valid.
    QCOMPARE(leds.size(), 49);
    // The first slot sits at the bottom-left corner of the picture, in the margin.
    QCOMPARE(leds.first()->geometry(), QRect(0, 238, 10, 10));
    // getPosition is in picture coordinates: the geometry moved back by the 10 px margin, so (0,
    // 238) becomes (-10, 228).
    QCOMPARE(leds.first()->getPosition(), QPoint(-10, 228));
    QCOMPARE(leds.at(1)->geometry(), QRect(0, 192, 10, 46));
    // getIndex is not the list position: the second slot reports 2.
    QCOMPARE(leds.at(1)->getIndex(), 2);
    // All segments stay hidden until the side light is shown.
    for (sideLightButtonCustom *led : leds)
        QVERIFY(!led->isVisibleTo(&page));

    page.setSideLightVisible(true);
    int shown = 0;
    for (sideLightButtonCustom *led : leds) {
        // Only slots whose getValidStatus is 1 are shown.
        QCOMPARE(led->isVisibleTo(&page), led->getValidStatus() == 1);
        shown += led->isVisibleTo(&page);
    }
    QCOMPARE(shown, 45);
    page.setSideLightVisible(false);
    for (sideLightButtonCustom *led : leds)
        QVERIFY(!led->isVisibleTo(&page));

    keyboardPage plain;
    plain.setModel(QStringLiteral("QL7730VRGB"));
    plain.setSideLightVisible(true);
    // A model without side light makes no segments at all, not hidden ones, even when asked to
    // show them.
    QVERIFY(plain.getSideLightButtons().isEmpty());
    QVERIFY(plain.findChildren<sideLightButtonCustom *>().isEmpty());
}

void tst_keyboardpage::missingLayout()
{
    keyboardPage page;
    QSignalSpy loaded(&page, &keyboardPage::sigKeyboardAlreadyLoad);
    // The line must be printed, or the test fails.
    QTest::ignoreMessage(QtDebugMsg, missingFileMessage);
    page.setModel(QStringLiteral("NOSUCHMODEL"));
    QCOMPARE(loaded.count(), 0);
    // The page keeps its default size and still remembers the model code when nothing loads.
    QCOMPARE(page.size(), QSize(720, 230));
    QCOMPARE(page.keyButtonAt(0, 0), nullptr);
    QVERIFY(page.getKeyButtonMap().isEmpty());
    QVERIFY(page.findChildren<keyboardButCustom *>().isEmpty());
    QCOMPARE(page.getModel(), QStringLiteral("NOSUCHMODEL"));
}

void tst_keyboardpage::refusedModelCode()
{
    // A model code names files; one that could leave the layout folder, or
    // break out of the picture's style sheet, loads nothing.
    for (const QString &model : {QStringLiteral("../configDir/KeyInfo_VR43RGB"), QStringLiteral("VR43RGB);}"),
                                 QStringLiteral("VR43RGB/"), QString()}) {
        keyboardPage page;
        QSignalSpy loaded(&page, &keyboardPage::sigKeyboardAlreadyLoad);
        page.setModel(model);
        QCOMPARE(loaded.count(), 0);
        QVERIFY(page.getKeyButtonMap().isEmpty());
        // A refused code puts no url(...) into the frame's style sheet, so no picture path is
        // built from it.
        QVERIFY(!page.findChild<QFrame *>(QStringLiteral("frame"))->styleSheet().contains(QLatin1String("url")));
    }
    // An underscore is allowed in a model code.
    QVERIFY(keyboardPage::isValidModelCode(QStringLiteral("LV2TQ_MRGB")));
}

void tst_keyboardpage::notJson()
{
    keyboardPage page;
    page.setModel(QStringLiteral("VR43RGB"));
    QSignalSpy loaded(&page, &keyboardPage::sigKeyboardAlreadyLoad);
    // Broken JSON returns false and clears what the earlier setModel built, side light included,
    // without emitting the load signal.
    QVERIFY(!page.parseKeyboardInfo("{\"EveryKeyInfo_Row01\": ["));
    QCOMPARE(loaded.count(), 0);
    QVERIFY(page.getKeyButtonMap().isEmpty());
    QVERIFY(page.getSideLightButtons().isEmpty());
    QVERIFY(!page.hasSideLight());
    QCOMPARE(page.keyButtonAt(0, 0), nullptr);
}

void tst_keyboardpage::emptyCellsGetPlaceholders()
{
    keyboardPage page;
    QSignalSpy loaded(&page, &keyboardPage::sigKeyboardAlreadyLoad);
    // Row01 holds one key, then a number and an empty object; only the first becomes a key.
    QVERIFY(page.parseKeyboardInfo(
        "{\"EveryKeyInfo_Row01\": [{\"PosX\": 0, \"PosY\": 0, \"Width\": 20, \"Height\": 20, \"Dec\": 41, \"Character\": \"Esc\"},"
        " 7, {}],"
        " \"EveryKeyInfo_Row03\": [{\"PosX\": 0, \"PosY\": 40, \"Width\": 20, \"Height\": 20, \"Dec\": 43, \"Character\": \"Tab\"}],"
        " \"EveryKeyInfo_Row07\": [{\"PosX\": 0, \"PosY\": 238, \"Width\": 20, \"Height\": 20, \"Dec\": 137, \"Character\": \"Y\"}]}"));
    // Row 07 names keys that the picture does not show: no caps.
    QVERIFY(!page.getKeyButtonMap().contains(137));
    QCOMPARE(loaded.count(), 1);
    // 132 = 6 rows x 22 columns: every cell gets a cap, with placeholders having an empty size.
    QCOMPARE(page.findChildren<keyboardButCustom *>().size(), 132);
    for (int r = 0; r < keyboardPage::rowCount; ++r) {
        for (int c = 0; c < keyboardPage::columnCount; ++c) {
            keyboardButCustom *cap = page.m_keyButtons[r][c];
            QVERIFY(cap);
            // Only Esc in row 0 and Tab in row 2 (layout Row03) have a size; layout Row02 is
            // absent, so all of grid row 1 is placeholders with usage 0.
            const bool key = (r == 0 || r == 2) && c == 0;
            QCOMPARE(cap->size().isEmpty(), !key);
            if (!key)
                QCOMPARE(cap->getKeyDec(), 0);
        }
    }
    // Layout (0, 40) plus the 10 px margin gives (10, 50).
    QCOMPARE(page.m_keyButtons[2][0]->geometry(), QRect(10, 50, 20, 20));
}

void tst_keyboardpage::click_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("usage");
    QTest::addColumn<bool>("emits");
    QTest::addColumn<QString>("caption");

    QTest::newRow("VR43RGB Esc") << QStringLiteral("VR43RGB") << 41 << true << QStringLiteral("\"Esc\"");
    QTest::newRow("VR43RGB 9") << QStringLiteral("VR43RGB") << 38 << true << QStringLiteral("\"9\"");
    QTest::newRow("VR43RGB quote key") << QStringLiteral("VR43RGB") << 52 << true << QStringLiteral("\"\\\"\"");
    // On QL7730VRGB, Esc, 9, 0 and Fn (usage -10) give no click while 8 does; PX52JDRGB takes Esc
    // but not Fn.
    QTest::newRow("QL7730VRGB Esc") << QStringLiteral("QL7730VRGB") << 41 << false << QString();
    QTest::newRow("QL7730VRGB 9") << QStringLiteral("QL7730VRGB") << 38 << false << QString();
    QTest::newRow("QL7730VRGB 0") << QStringLiteral("QL7730VRGB") << 39 << false << QString();
    QTest::newRow("QL7730VRGB 8") << QStringLiteral("QL7730VRGB") << 37 << true << QStringLiteral("\"8\"");
    QTest::newRow("QL7730VRGB Fn") << QStringLiteral("QL7730VRGB") << -10 << false << QString();
    QTest::newRow("PX52JDRGB Fn") << QStringLiteral("PX52JDRGB") << -10 << false << QString();
    QTest::newRow("PX52JDRGB Esc") << QStringLiteral("PX52JDRGB") << 41 << true << QStringLiteral("\"Esc\"");
}

void tst_keyboardpage::click()
{
    QFETCH(QString, model);
    QFETCH(int, usage);
    QFETCH(bool, emits);
    QFETCH(QString, caption);

    keyboardPage page;
    page.setModel(model);
    page.show();
    QSignalSpy clicked(&page, &keyboardPage::sigKeyboardClicked);

    // A key picked before stays picked when the click is refused.
    keyboardButCustom *before = capOf(page, 4);
    // Usage 4 is picked first so that a refused click can be seen to leave it current and
    // selected.
    QTest::mouseClick(before, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(page.getCurrentKey(), before);

    keyboardButCustom *cap = capOf(page, usage);
    QVERIFY(cap);
    QTest::mouseClick(cap, Qt::LeftButton);
    if (emits) {
        QCOMPARE(clicked.count(), 2);
        // The signal carries the usage and then the cap's caption.
        QCOMPARE(clicked.at(1).at(0).toInt(), usage);
        QCOMPARE(clicked.at(1).at(1).toString(), caption);
        QCOMPARE(page.getCurrentKey(), cap);
        QVERIFY(cap->isSelected());
        QVERIFY(!before->isSelected());
    } else {
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(page.getCurrentKey(), before);
        QVERIFY(before->isSelected());
        QVERIFY(!cap->isSelected());
    }
}

void tst_keyboardpage::clickSameKeyAgain()
{
    keyboardPage page;
    page.setModel(QStringLiteral("VR43RGB"));
    page.show();
    QSignalSpy clicked(&page, &keyboardPage::sigKeyboardClicked);
    keyboardButCustom *esc = capOf(page, 41);
    QTest::mouseClick(esc, Qt::LeftButton);
    QTest::mouseClick(esc, Qt::LeftButton);
    // A second click on the current key emits nothing.
    QCOMPARE(clicked.count(), 1);
    QVERIFY(esc->isSelected());

    // clearCurrentKey forgets the key, so the next click on it emits again.
    page.clearCurrentKey();
    QVERIFY(!esc->isSelected());
    QCOMPARE(page.getCurrentKey(), nullptr);
    QTest::mouseClick(esc, Qt::LeftButton);
    QCOMPARE(clicked.count(), 2);
}

void tst_keyboardpage::clickDisabledOutsideEditor()
{
    keyboardPage page;
    page.setModel(QStringLiteral("VR43RGB"));
    page.show();
    // With clicks off and the editor not on, a click neither emits nor selects.
    page.setKeyClickDisabled(true);
    QSignalSpy clicked(&page, &keyboardPage::sigKeyboardClicked);
    QTest::mouseClick(capOf(page, 41), Qt::LeftButton);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!capOf(page, 41)->isSelected());
    QVERIFY(page.getSelectedKeys().isEmpty());
}

void tst_keyboardpage::editorClickToggles()
{
    keyboardPage page;
    page.setModel(QStringLiteral("VR43RGB"));
    page.show();
    // In the editor, clicks still emit nothing but toggle keys in the selection.
    page.setKeyClickDisabled(true);
    page.setCustomLightMode(true);
    QSignalSpy clicked(&page, &keyboardPage::sigKeyboardClicked);
    keyboardButCustom *a = capOf(page, 4);
    keyboardButCustom *s = capOf(page, 22);

    QTest::mouseClick(a, Qt::LeftButton);
    QTest::mouseClick(s, Qt::LeftButton);
    // getSelectedKeys keeps keys in the order they were clicked.
    QCOMPARE(page.getSelectedKeys(), (QList<keyboardButCustom *>{a, s}));
    QTest::mouseClick(a, Qt::LeftButton);
    QCOMPARE(page.getSelectedKeys(), (QList<keyboardButCustom *>{s}));
    QVERIFY(!a->isSelected());
    QVERIFY(s->isSelected());
    QCOMPARE(clicked.count(), 0);

    // Leaving the editor clears the selection, the toggled-off key included.
    page.setCustomLightMode(false);
    QVERIFY(page.getSelectedKeys().isEmpty());
    QVERIFY(!s->isSelected());
}

void tst_keyboardpage::band_data()
{
    QTest::addColumn<QRect>("band");      // start point, then the end point as size
    QTest::addColumn<QList<int>>("usages");

    // A cap is caught by its point (PosX + 20, PosY + 20) in band coordinates:
    // Q at (84, 106), W at (112, 106), A at (91, 138).
    QTest::newRow("Q and W") << QRect(80, 100, 35, 10) << QList<int>{20, 26};
    // Both ends are inclusive: a zero-size band exactly at Q's point catches Q.
    QTest::newRow("bounds included") << QRect(84, 106, 0, 0) << QList<int>{20};
    // Starting one pixel right of and below Q's point misses Q, and ending at 111 stops one short
    // of W's 112.
    QTest::newRow("one pixel short") << QRect(85, 107, 26, 0) << QList<int>{};
    // A's point (91, 138) lies within y 100 to 140, so a taller band catches it too.
    QTest::newRow("Q, W and A") << QRect(80, 100, 35, 40) << QList<int>{20, 26, 4};
    QTest::newRow("nothing") << QRect(0, 0, 5, 5) << QList<int>{};
    // The placeholders' point is (19, 19); they are not keys.
    QTest::newRow("placeholder corner") << QRect(0, 0, 25, 25) << QList<int>{};
}

void tst_keyboardpage::band()
{
    QFETCH(QRect, band);
    QFETCH(QList<int>, usages);
    const QSet<int> expected(usages.cbegin(), usages.cend());
    // The band's start and end points are rebuilt from the QRect's corner and its size.
    const int x1 = band.x(), y1 = band.y(), x2 = band.x() + band.width(), y2 = band.y() + band.height();

    // Each direction a band can be dragged in catches the same keys.
    const QList<QList<int>> drags{{x1, y1, x2, y2}, {x2, y2, x1, y1}, {x2, y1, x1, y2}, {x1, y2, x2, y1}};
    // Each drag gets a fresh page, so no earlier selection carries over.
    for (const QList<int> &d : drags) {
        keyboardPage page;
        page.setModel(QStringLiteral("VR43RGB"));
        page.setKeyClickDisabled(true);
        page.setCustomLightMode(true);
        // onDragArea takes the start x and y, then the end x and y.
        page.onDragArea(d[0], d[1], d[2], d[3]);
        QCOMPARE(usagesOf(page.getSelectedKeys()), expected);
        for (keyboardButCustom *cap : page.getSelectedKeys()) {
            QVERIFY(cap->isSelected());
            // Keys caught by the band are marked both selected and in the band.
            QVERIFY(cap->isInDragBand());
        }
    }
}

void tst_keyboardpage::bandByMouse()
{
    keyboardPage page;
    page.setModel(QStringLiteral("VR43RGB"));
    page.show();
    page.setKeyClickDisabled(true);
    page.setCustomLightMode(true);
    auto *bandArea = page.findChild<dragShowArea *>();
    QVERIFY(bandArea);
    QVERIFY(bandArea->isVisible());
    // The band area covers the picture without the margin: 710 x 248 less 20 each way.
    QCOMPARE(bandArea->geometry(), QRect(0, 0, 690, 228));

    // Pressed at the lower right and released at the upper left, the reverse drag still catches Q,
    // W and A.
    QTest::mousePress(bandArea, Qt::LeftButton, Qt::NoModifier, QPoint(115, 140));
    QTest::mouseRelease(bandArea, Qt::LeftButton, Qt::NoModifier, QPoint(80, 100));
    QCOMPARE(usagesOf(page.getSelectedKeys()), (QSet<int>{20, 26, 4}));

    page.setCustomLightMode(false);
    // Leaving the editor hides the band area and clears both marks on every key.
    QVERIFY(!bandArea->isVisible());
    QVERIFY(page.getSelectedKeys().isEmpty());
    QVERIFY(!capOf(page, 20)->isSelected());
    QVERIFY(!capOf(page, 20)->isInDragBand());
}

void tst_keyboardpage::secondBandReplacesFirst()
{
    keyboardPage page;
    page.setModel(QStringLiteral("VR43RGB"));
    page.setKeyClickDisabled(true);
    page.setCustomLightMode(true);
    page.onDragArea(80, 100, 115, 110);   // Q, W
    page.onDragArea(85, 130, 95, 140);    // A
    // A second band replaces the first selection instead of adding to it.
    QCOMPARE(usagesOf(page.getSelectedKeys()), (QSet<int>{4}));
    for (int usage : {20, 26}) {
        QVERIFY(!capOf(page, usage)->isSelected());
        QVERIFY(!capOf(page, usage)->isInDragBand());
    }
    QVERIFY(capOf(page, 4)->isSelected());

    // clearSelectedKeys empties the list and unmarks its keys.
    page.clearSelectedKeys();
    QVERIFY(page.getSelectedKeys().isEmpty());
    QVERIFY(!capOf(page, 4)->isSelected());
}

void tst_keyboardpage::selectedKeysColor()
{
    keyboardPage page;
    page.setModel(QStringLiteral("VR43RGB"));
    // Light colours are enabled on every cap first, since setLightColor is ignored until then.
    for (auto &row : page.m_keyButtons)
        for (keyboardButCustom *cap : row)
            cap->setLightColorEnabled(true);
    page.setKeyClickDisabled(true);
    page.setCustomLightMode(true);
    QSignalSpy updated(&page, &keyboardPage::sigUpdateCustomLight);

    page.setSelectedKeysColor(10, 20, 30);
    // With nothing selected, no update signal is sent.
    QCOMPARE(updated.count(), 0);

    page.onDragArea(80, 100, 115, 110);
    page.setSelectedKeysColor(10, 20, 30);
    QCOMPARE(updated.count(), 1);
    // The colour is stored with alpha 180.
    QCOMPARE(capOf(page, 20)->getLightColor(), QColor(10, 20, 30, 180));
    QCOMPARE(capOf(page, 26)->getLightColor(), QColor(10, 20, 30, 180));
    // A lies outside the band and keeps an invalid colour.
    QVERIFY(!capOf(page, 4)->getLightColor().isValid());
    QCOMPARE(page.getSelectedKeys().size(), 2);
}

void tst_keyboardpage::lightColorNeedsEnabling()
{
    keyboardButCustom cap;
    cap.setLightColor(QColor(1, 2, 3));
    // Before enabling, setLightColor is ignored; after disabling again, the last colour set stays.
    QVERIFY(!cap.getLightColor().isValid());
    cap.setLightColorEnabled(true);
    cap.setLightColor(QColor(1, 2, 3));
    QCOMPARE(cap.getLightColor(), QColor(1, 2, 3));
    cap.setLightColorEnabled(false);
    cap.setLightColor(QColor(9, 9, 9));
    QCOMPARE(cap.getLightColor(), QColor(1, 2, 3));
}

void tst_keyboardpage::capPaint_data()
{
    QTest::addColumn<bool>("customLightView");
    QTest::addColumn<bool>("keyView");
    QTest::addColumn<QColor>("light");
    QTest::addColumn<bool>("assigned");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("inBand");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("border");

    const QColor none(0, 0, 0, 0);
    const QColor custom(255, 49, 53);
    const QColor customFill(255, 49, 53, 50);
    const QColor clickedFill(255, 128, 0, 50);
    const QColor blue(0, 0, 255, 180);
    const QColor green(0, 255, 0);

    // Columns: editor view, key view, light colour, assigned, selected, hovered and caught by the
    // band, then the expected centre fill and left-edge border.
    QTest::newRow("editor, dark, idle") << true << true << QColor() << false << false << false << false << none << none;
    // A black light counts as dark, so nothing is drawn.
    QTest::newRow("editor, black, idle") << true << true << QColor(0, 0, 0) << false << false << false << false << none << none;
    QTest::newRow("editor, dark, selected") << true << true << QColor() << false << true << false << false << none << custom;
    QTest::newRow("editor, dark, hovered") << true << true << QColor() << false << false << true << false << none << custom;
    // Being caught by the band alone draws no border on a dark key, but it does on a lit one.
    QTest::newRow("editor, dark, caught only") << true << true << QColor() << false << false << false << true << none << none;
    QTest::newRow("editor, lit, idle") << true << true << blue << false << false << false << false << blue << blue;
    QTest::newRow("editor, lit, caught") << true << true << blue << false << false << false << true << blue << custom;
    QTest::newRow("assignment view, idle") << false << true << green << false << false << false << false << none << none;
    QTest::newRow("assignment view, assigned") << false << true << green << true << false << false << false << customFill << custom;
    // Picking in the assignment view gives an orange fill and border; hovering a picked key
    // switches to the custom red.
    QTest::newRow("assignment view, picked") << false << true << green << false << true << false << false << clickedFill << QColor(255, 128, 0);
    QTest::newRow("assignment view, picked, hovered") << false << true << green << false << true << true << false << customFill << custom;
    // In the lighting view the light colour both fills and borders the cap.
    QTest::newRow("lighting view") << false << false << green << false << false << false << false << green << green;
}

void tst_keyboardpage::capPaint()
{
    QFETCH(bool, customLightView);
    QFETCH(bool, keyView);
    QFETCH(QColor, light);
    QFETCH(bool, assigned);
    QFETCH(bool, selected);
    QFETCH(bool, hovered);
    QFETCH(bool, inBand);
    QFETCH(QColor, fill);
    QFETCH(QColor, border);

    keyboardButCustom cap;
    cap.setSize(30, 30);
    cap.setLightColorEnabled(true);
    if (light.isValid())
        cap.setLightColor(light);
    cap.setCustomLightView(customLightView);
    cap.setKeyView(keyView);
    cap.setCustomStatus(assigned);
    cap.setSelectStatus(selected, true);
    cap.setInDragBand(inBand);
    if (hovered) {
        // Hover is simulated by an Enter event, without a real cursor.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&cap, &enter);
    }

    QImage image(cap.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The cap alone is rendered into a transparent image, so untouched pixels keep alpha 0.
    cap.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Channels may differ by up to 3; two fully transparent pixels match whatever their RGB.
    auto near = [](const QColor &a, const QColor &b) {
        if (a.alpha() == 0 && b.alpha() == 0)
            return true;
        return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3
            && qAbs(a.alpha() - b.alpha()) <= 3;
    };
    // The centre (15, 15) shows the fill and the left edge (0, 15) the border.
    QVERIFY2(near(image.pixelColor(15, 15), fill), qPrintable(image.pixelColor(15, 15).name(QColor::HexArgb)));
    QVERIFY2(near(image.pixelColor(0, 15), border), qPrintable(image.pixelColor(0, 15).name(QColor::HexArgb)));
}

void tst_keyboardpage::customKeyView()
{
    keyboardPage page;
    page.setModel(QStringLiteral("VR43RGB"));
    page.show();
    QTest::mouseClick(capOf(page, 41), Qt::LeftButton);
    // Switching to the lighting view unmarks the current key but keeps it current; switching back
    // marks it again.
    page.setCustomKeyView(false, false);
    QVERIFY(!capOf(page, 41)->isSelected());
    QCOMPARE(page.getCurrentKey(), capOf(page, 41));
    page.setCustomKeyView(true, true);
    QVERIFY(capOf(page, 41)->isSelected());
}

void tst_keyboardpage::enterNotch_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("specialEnterKey");
    QTest::addColumn<QSize>("notch");

    // Three models get a 9 x 23 notch and any other, known or not, gets 10 x 30; a flat Enter has
    // none.
    QTest::newRow("RT406RGB") << QStringLiteral("RT406RGB") << 1 << QSize(9, 23);
    QTest::newRow("RT406UKRGB") << QStringLiteral("RT406UKRGB") << 1 << QSize(9, 23);
    QTest::newRow("H524UKRGB") << QStringLiteral("H524UKRGB") << 1 << QSize(9, 23);
    QTest::newRow("VR43RGB") << QStringLiteral("VR43RGB") << 1 << QSize(10, 30);
    // ZZ100 has no layout file, so only the parsed text applies.
    QTest::newRow("other model") << QStringLiteral("ZZ100") << 1 << QSize(10, 30);
    QTest::newRow("flat Enter") << QStringLiteral("RT406RGB") << 0 << QSize(0, 0);
}

void tst_keyboardpage::enterNotch()
{
    QFETCH(QString, model);
    QFETCH(int, specialEnterKey);
    QFETCH(QSize, notch);

    keyboardPage page;
    if (model != QLatin1String("VR43RGB"))
        QTest::ignoreMessage(QtDebugMsg, missingFileMessage);
    page.setModel(model);
    // Parsing after setModel keeps the model code, which decides the notch size.
    QVERIFY(page.parseKeyboardInfo(enterLayout(specialEnterKey)));
    keyboardButCustom *enter = capOf(page, 40);
    QVERIFY(enter);
    // The single key of Row04 lands in grid row 3, column 0.
    QCOMPARE(page.m_keyButtons[3][0], enter);
    QCOMPARE(enter->isSpecialEnter(), specialEnterKey == 1);
    QCOMPARE(QSize(enter->getNotchWidth(), enter->getNotchHeight()), notch);
    // The key in the notch takes clicks before the Enter is ever painted.
    QCOMPARE(enter->mask().contains(QPoint(2, notch.height() + 10)), false);
    // A notched Enter gets its mask before it is ever shown; a flat one has none.
    QCOMPARE(enter->mask().isEmpty(), specialEnterKey != 1);

    // The two-level cap is full width down to the notch, and only right of
    // the notch below it. The shape is drawn in the lighting view.
    page.setCustomKeyView(false, false);
    page.show();
    // grab paints the cap once.
    enter->grab();
    if (specialEnterKey == 1) {
        const QRegion mask = enter->mask();
        QVERIFY(mask.contains(QPoint(2, 2)));
        // (57, 57) lies in the 60 x 60 key's lower right, to the right of the notch.
        QVERIFY(mask.contains(QPoint(57, 57)));
        QVERIFY(!mask.contains(QPoint(2, notch.height() + 10)));
        QVERIFY(mask.contains(QPoint(notch.width() + 2, notch.height() + 10)));
    } else {
        QVERIFY(enter->mask().isEmpty());
    }

    // A layout read next starts from no switches of its own.
    QVERIFY(page.parseKeyboardInfo(enterLayout(0)));
    QVERIFY(!capOf(page, 40)->isSpecialEnter());
    QVERIFY(capOf(page, 40)->mask().isEmpty());
}

void tst_keyboardpage::hoverBubble_data()
{
    QTest::addColumn<int>("usage");
    QTest::addColumn<QString>("text");

    QTest::newRow("Esc") << 41 << QStringLiteral("Esc");
    // The bubble's text need not equal the caption; it is expected exactly as given here.
    QTest::newRow("quote key") << 52 << QStringLiteral("' \"");
    QTest::newRow("backslash key") << 49 << QStringLiteral("\\|");
}

void tst_keyboardpage::hoverBubble()
{
    QFETCH(int, usage);
    QFETCH(QString, text);

    keyboardPage page;
    page.setModel(QStringLiteral("VR43RGB"));
    // Room above and left of the top row's first key: a tip with none there
    // opens below its key or is pushed in from the screen's edge.
    page.move(100, 100);
    page.show();
    keyboardButCustom *cap = capOf(page, usage);

    QEvent enter(QEvent::Enter);
    // Events are sent directly, so the test does not depend on where the cursor is.
    QApplication::sendEvent(cap, &enter);
    QList<ArrowWidget *> bubbles = openBubbles();
    QCOMPARE(bubbles.size(), 1);
    ArrowWidget *bubble = bubbles.first();
    QVERIFY(bubble->isVisible());
    // A 200 x 90 bubble whose arrow has direction 1 at position 90.
    QCOMPARE(bubble->size(), QSize(200, 90));
    QCOMPARE(bubble->getArrowDirection(), 1);
    QCOMPARE(bubble->getArrowPos(), 90);
    auto *tool = bubble->findChild<keyboardKeyTool *>();
    QVERIFY(tool);
    QCOMPARE(tool->text(), text);
    const QPoint bottomCentre = cap->mapToGlobal(QPoint(cap->width() / 2, cap->height()));
    // The bubble's left edge is 97 px left of the cap's bottom centre, and its top is 90 px above
    // the cap's top, so its bottom meets the cap's top edge.
    QCOMPARE(bubble->pos(), bottomCentre - QPoint(97, cap->height() + 90));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(cap, &leave);
    // Leaving deletes the bubble, not merely hides it.
    QVERIFY(openBubbles().isEmpty());

    // Twice entered without a leave: one bubble, not two.
    QApplication::sendEvent(cap, &enter);
    QApplication::sendEvent(cap, &enter);
    QCOMPARE(openBubbles().size(), 1);
    page.hideKeyTips();
    // hideKeyTips hides the bubble without deleting it; the leave that follows removes it.
    QVERIFY(!openBubbles().first()->isVisible());
    QApplication::sendEvent(cap, &leave);
    QVERIFY(openBubbles().isEmpty());

    // No bubbles while clicks are off.
    page.setKeyClickDisabled(true);
    QApplication::sendEvent(cap, &enter);
    // With clicks off, entering a key opens no bubble.
    QVERIFY(openBubbles().isEmpty());
}

void tst_keyboardpage::renderModels_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("VR43RGB") << QStringLiteral("VR43RGB");
    QTest::newRow("QL7730VRGB") << QStringLiteral("QL7730VRGB");
}

void tst_keyboardpage::renderModels()
{
    QFETCH(QString, model);
    QWidget beneath;
    const QColor background = showsThrough(&beneath);
    keyboardPage page(&beneath);
    page.setModel(model);
    beneath.resize(page.size());
    beneath.show();
    QVERIFY(QTest::qWaitForWindowExposed(&beneath));

    // The lighting view: a rainbow along the columns, the side light shown.
    for (auto &row : page.m_keyButtons) {
        for (keyboardButCustom *cap : row) {
            cap->setLightColorEnabled(true);
            // Every cap, placeholders included, gets a hue 16 degrees per column at alpha 140.
            cap->setLightColor(QColor::fromHsv(cap->getColumn() * 16, 255, 255, 140));
        }
    }
    page.setCustomKeyView(false, false);
    page.setKeyClickDisabled(true);
    page.setSideLightVisible(true);
    const QList<sideLightButtonCustom *> leds = page.getSideLightButtons();
    // i * 7 % 360 keeps hues in range; the 49th segment gets 336.
    for (int i = 0; i < leds.size(); ++i)
        leds.at(i)->setColor(QColor::fromHsv(i * 7 % 360, 255, 255));

    const QImage image = page.grab().toImage();
    // A failed save fails the test.
    QVERIFY(image.save(QStringLiteral(KEYBOARD_RENDER_DIR "/keyboard_%1.png").arg(model)));

    // The picture lies under the caps: its dark body shows between keys, and
    // the margin round it shows what lies beneath the page.
    const QColor between = image.pixelColor(16, 16);
    // (16, 16) lies 6 px inside the picture, past the margin, and must be dark.
    QVERIFY2(between.lightness() < 100, qPrintable(between.name()));
    // (5, 5) lies in the 10 px margin, where the beneath widget's colour shows.
    QCOMPARE(image.pixelColor(5, 5), background);
    // Esc wears its light colour over the picture.
    const QColor esc = image.pixelColor(capOf(page, 41)->geometry().center());
    // Esc is in column 0, so its hue is 0, red, at alpha 140, and its centre must be mostly red.
    QVERIFY2(esc.red() > 150 && esc.blue() < 100, qPrintable(esc.name()));
}

QTEST_MAIN(tst_keyboardpage)
#include "tst_keyboardpage.moc"

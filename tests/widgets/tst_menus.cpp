/*
 * Tests the three label menus: their names, sizes, layouts and texts, the signals a mouse release
 * on each label emits, and the style sheets they take from the theme DDataManager holds.
 * SignalRecorder connects to every signal the menu's own class declares, so each test compares the
 * exact sequence emitted; makeMenu chooses the class from a kind string. initTestCase turns on
 * standard-path test mode before any theme is loaded. cleanup resets the theme to 0 after every
 * test function, so a theme loaded by one test does not leak into the next.
 */
#include "config/DDataManager.h"
#include "widgets/macroMenuToolWidget.h"
#include "widgets/mainMenuToolWidget.h"
#include "widgets/proFileOperateMenuToolWidget.h"

#include <QLabel>
#include <QMetaMethod>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// Records the names of a menu's own signals in the order they are emitted.
class SignalRecorder : public QObject
{
    Q_OBJECT
public:
    explicit SignalRecorder(QObject *menu)
    {
        // Starting at methodOffset limits recording to signals declared by the menu's own class.
        // destroyed(), objectNameChanged() and QWidget's signals are therefore skipped.
        const QMetaObject *meta = menu->metaObject();
        // Connecting by QMetaMethod needs the slot as a QMetaMethod too, so record() is looked up
        // once and every signal shares it.
        const QMetaMethod record = metaObject()->method(metaObject()->indexOfSlot("record()"));
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                connect(menu, meta->method(i), this, record);
        }
    }
    // Signal names in emission order. Tests clear this list between clicks to compare each click
    // on its own.
    QStringList names;

public slots:
    // The connections are direct because menu and recorder share a thread. That makes sender() and
    // senderSignalIndex() valid here, and the index is looked up in the sender's meta-object to
    // get the signal's name.
    void record() { names << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name()); }
};

class TestMenus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void form_data();
    void form();
    void releaseEmitsCloseFirst_data();
    void releaseEmitsCloseFirst();
    void releaseOutsidePressedLabelStillCounts();
    void otherEventsEmitNothing();
    void themedSheet_data();
    void themedSheet();
    void titleMenuKeepsFormSheet();

private:
    static std::unique_ptr<QWidget> makeMenu(const QString &kind);
};

void TestMenus::initTestCase()
{
    // This runs before any test loads a theme, so anything read through standard locations comes
    // from test-only directories instead of the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestMenus::cleanup()
{
    // themedSheet and titleMenuKeepsFormSheet load themes 1 to 3. Resetting to 0 here means each
    // test function starts from theme 0.
    DDataManager::getInstance()->loadThemeConfig(0);
}

std::unique_ptr<QWidget> TestMenus::makeMenu(const QString &kind)
{
    if (kind == "macro")
        return std::make_unique<macroMenuToolWidget>(nullptr);
    if (kind == "profile")
        return std::make_unique<proFileOperateMenuToolWidget>(nullptr);
    // Any kind other than "macro" or "profile" gives the title-bar menu, which is what the "main"
    // rows rely on.
    return std::make_unique<mainMenuToolWidget>(nullptr);
}

void TestMenus::form_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("labelNames");
    // labelNames and texts line up with the layout's items: item i must be a QLabel named
    // labelNames[i] that shows texts[i].
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("macro") << "macro" << "macroMenuToolWidget" << QSize(257, 141)
                           << QStringList{"label_Export", "label_Delete", "label_ModifyNanme"}
                           << QStringList{"Export", "Delete", "Modify Name"};
    QTest::newRow("profile") << "profile" << "proFileOperateMenuToolWidget" << QSize(244, 140)
                             << QStringList{"label_Export", "label_Delete", "label_ModifyNanme"}
                             << QStringList{"Export", "Delete", "Modify Name"};
    QTest::newRow("title bar") << "main" << "mainMenuToolWidget" << QSize(212, 124)
                               << QStringList{"label_Setting", "label_AboutZandro"}
                               << QStringList{"Setting", "About Zandro"};
}

void TestMenus::form()
{
    QFETCH(QString, kind);
    QFETCH(QString, className);
    QFETCH(QSize, size);
    QFETCH(QStringList, labelNames);
    QFETCH(QStringList, texts);

    auto menu = makeMenu(kind);
    QCOMPARE(QString::fromLatin1(menu->metaObject()->className()), className);
    // The object name must equal the class name, which findChild-style lookups by name could
    // depend on.
    QCOMPARE(menu->objectName(), className);
    QCOMPARE(menu->windowTitle(), QString("Form"));
    QCOMPARE(menu->size(), size);

    auto *layout = qobject_cast<QVBoxLayout *>(menu->layout());
    QVERIFY(layout);
    QCOMPARE(layout->objectName(), QString("verticalLayout"));
    QCOMPARE(layout->spacing(), 3);
    QCOMPARE(layout->contentsMargins(), QMargins(3, 3, 3, 3));
    // The layout holds only the labels, with no spacers, so its count equals the label count and
    // every item has a widget.
    QCOMPARE(layout->count(), labelNames.size());
    for (int i = 0; i < labelNames.size(); ++i) {
        auto *label = qobject_cast<QLabel *>(layout->itemAt(i)->widget());
        QVERIFY(label);
        QCOMPARE(label->objectName(), labelNames.at(i));
        QCOMPARE(label->text(), texts.at(i));
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QCOMPARE(layout->stretch(i), 0);
    }
}

void TestMenus::releaseEmitsCloseFirst_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("signalNames");

    // Order matters: the lists are compared whole, so an action signal emitted before
    // sigCloseMenuWidow fails the row.
    QTest::newRow("macro export") << "macro" << "label_Export" << QStringList{"sigCloseMenuWidow", "sigMacroExport"};
    QTest::newRow("macro delete") << "macro" << "label_Delete" << QStringList{"sigCloseMenuWidow", "sigMacroDelete"};
    QTest::newRow("macro rename") << "macro" << "label_ModifyNanme"
                                  << QStringList{"sigCloseMenuWidow", "sigMacroModifyNanme"};
    QTest::newRow("profile export") << "profile" << "label_Export"
                                    << QStringList{"sigCloseMenuWidow", "sigProfileExport"};
    QTest::newRow("profile delete") << "profile" << "label_Delete"
                                    << QStringList{"sigCloseMenuWidow", "sigProfileDelete"};
    QTest::newRow("profile rename") << "profile" << "label_ModifyNanme"
                                    << QStringList{"sigCloseMenuWidow", "sigProfileModifyNanme"};
    // The title-bar labels emit only the close signal out of the menu's own signals.
    QTest::newRow("title setting") << "main" << "label_Setting" << QStringList{"sigCloseMenuWidow"};
    QTest::newRow("title about") << "main" << "label_AboutZandro" << QStringList{"sigCloseMenuWidow"};
}

void TestMenus::releaseEmitsCloseFirst()
{
    QFETCH(QString, kind);
    QFETCH(QString, label);
    QFETCH(QStringList, signalNames);

    auto menu = makeMenu(kind);
    menu->show();
    SignalRecorder recorder(menu.get());
    auto *target = menu->findChild<QLabel *>(label);
    QVERIFY(target);

    // mouseClick presses and releases at the label's centre, and the release is what emits.
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(recorder.names, signalNames);

    // A second click gives the same pair again, nothing more.
    recorder.names.clear();
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(recorder.names, signalNames);
}

void TestMenus::releaseOutsidePressedLabelStillCounts()
{
    macroMenuToolWidget menu(nullptr);
    menu.show();
    SignalRecorder recorder(&menu);
    auto *target = menu.findChild<QLabel *>("label_Delete");
    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(10, 5));
    // A press alone emits nothing; the choice is made on the release.
    QVERIFY(recorder.names.isEmpty());
    // The label that took the press receives the release, wherever it is.
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(-40, 300));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(recorder.names, (QStringList{"sigCloseMenuWidow", "sigMacroDelete"}));
}

void TestMenus::otherEventsEmitNothing()
{
    proFileOperateMenuToolWidget menu(nullptr);
    menu.show();
    SignalRecorder recorder(&menu);
    auto *target = menu.findChild<QLabel *>("label_Export");
    QTest::mousePress(target, Qt::LeftButton);
    QTest::mouseDClick(target, Qt::LeftButton);
    QTest::mouseMove(target, QPoint(5, 5));
    // Return on the label is a key event, not a mouse release, so it is expected to choose
    // nothing, like the press, double-click and move before it.
    QTest::keyClick(target, Qt::Key_Return);
    // A release on the menu itself, between the labels, chooses nothing.
    QTest::mouseRelease(&menu, Qt::LeftButton, {}, QPoint(1, 1));
    QVERIFY(recorder.names.isEmpty());
}

void TestMenus::themedSheet_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");

    // Theme numbers follow the row names: 0 black, 1 light, 2 blue, 3 pink. In the black theme the
    // profile menu's text grey is 185, while the macro menu's is 175.
    QTest::newRow("macro, black") << 0 << "macro" << QColor(175, 175, 175) << QColor(35, 35, 35);
    QTest::newRow("macro, blue") << 2 << "macro" << QColor(255, 255, 255) << QColor(28, 58, 125);
    QTest::newRow("macro, light") << 1 << "macro" << QColor(40, 40, 40) << QColor(225, 225, 225);
    QTest::newRow("profile, black") << 0 << "profile" << QColor(185, 185, 185) << QColor(35, 35, 35);
    QTest::newRow("profile, pink") << 3 << "profile" << QColor(255, 255, 255) << QColor(105, 25, 105);
}

void TestMenus::themedSheet()
{
    QFETCH(int, theme);
    QFETCH(QString, kind);
    QFETCH(QColor, text);
    QFETCH(QColor, background);

    DDataManager::getInstance()->loadThemeConfig(theme);
    auto menu = makeMenu(kind);
    menu->show();
    auto *label = menu->findChild<QLabel *>("label_Delete");
    // Polishing applies the style sheet now, so the palette and font read next reflect the loaded
    // theme without waiting for a paint.
    label->ensurePolished();
    QCOMPARE(label->palette().color(QPalette::WindowText), text);
    // The font family comes from the current theme's TextFont, and the size stays at 12 points in
    // every theme.
    QCOMPARE(label->font().family(), DDataManager::getInstance()->getThemeColor().TextFont);
    QCOMPARE(label->font().pointSize(), 12);

    // The label paints its themed background.
    QImage image(label->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    label->render(&image);
    // Rendering into a transparent image and reading pixel (1, 1), just inside the corner, checks
    // the background that is actually painted.
    QCOMPARE(image.pixelColor(1, 1), background);
}

void TestMenus::titleMenuKeepsFormSheet()
{
    // Theme 2 is loaded first, yet the expected values are the black-theme ones (text 175,
    // background 35) and a fixed font family. The title menu's look therefore does not follow the
    // loaded theme.
    DDataManager::getInstance()->loadThemeConfig(2);
    mainMenuToolWidget menu(nullptr);
    menu.show();
    auto *label = menu.findChild<QLabel *>("label_Setting");
    label->ensurePolished();
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(175, 175, 175));
    QCOMPARE(label->font().family(), QString::fromUtf8("微软雅黑"));
    QCOMPARE(label->font().pointSize(), 12);
    QImage image(label->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    label->render(&image);
    QCOMPARE(image.pixelColor(1, 1), QColor(35, 35, 35));
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"

#include "app/QtLinguist.h"
#include "config/DDataManager.h"
#include "captionContrast.h"
#include "pageTour.h"
#include "ui/mainwidget/DSaveFailureNotice.h"
#include "ui/mainwidget/DeviceAccessTip.h"
#include "ui/mainwidget/devicePage/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/profiles/DOnboardPage.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "ui/mainwidget/macroPage/DMacroListItem.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/settings/DFirwareInfoShow.h"
#include "widgets/ArrowWidget.h"
#include "widgets/DSaveOutcome.h"
#include "widgets/DTipInfoDia.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <map>

// Every caption a user must read stands out from what is drawn behind it,
// in every theme and both directions, on every page and dialog: 4.5:1, or
// 3:1 for large text and for text on the device and profile bars, whose red
// is the brand's and not ours to darken. A control the user cannot use is
// drawn less prominent than those beside it they can. Colours are read from
// the rendered, antialiased window as the user sees it, whatever the style
// sheets say; a look at a window that reads nothing fails.
class TestContrast : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void captionsStandOut_data();
    void captionsStandOut();

private:
    struct Stop
    {
        QString name;
        WindowReading look;
    };
    const QList<Stop> &walkOf(int theme, bool rightToLeft);

    QTemporaryDir m_home;
    QtLinguist m_linguist;
    std::map<std::pair<int, bool>, QList<Stop>> m_walks;
};

namespace {

const char *const kThemes[] = {"Dark", "Light", "Blue", "Pink", "Other"};

// A caption the walk must read: by the end of its widget's path and, where
// the path does not tell it apart, its text.
struct Watched
{
    const char *pathEnd;
    const char *text = nullptr;

    bool matches(const CaptionReading &r) const
    {
        return r.path.endsWith(QLatin1String(pathEnd)) && (!text || r.text == QLatin1String(text));
    }
    QString name() const { return QLatin1String(pathEnd) + (text ? QStringLiteral(" \"%1\"").arg(QLatin1String(text)) : QString()); }
};

// The pages of the table, each a set of the tour's stops (by the start of
// their names).
struct Page
{
    const char *name;
    QStringList stops;    // the starts of the stops' names
    QStringList required; // stops the walk must have reached
    // Captions the walk must have read on the page, in either direction;
    // their figures are printed.
    QList<Watched> watched = {};
};

const QList<Page> &pages()
{
    static const QList<Page> list{
        {"home", {"home"}, {"home", "home access tip", "home notice kept until closed"}},
        {"macro page", {"macro"}, {"macro", "macro with events", "macro menu"}},
        {"keyboard keys",
         {"keyboard key view", "keyboard key function", "keyboard tab"},
         {"keyboard key view", "keyboard key view, a key's bubble", "keyboard key function Disable",
          "keyboard key function CombinationKey, a key chosen",
          "keyboard tab CustomList with a key"}},
        {"keyboard lighting",
         {"keyboard light"},
         {"keyboard light view", "keyboard light CustomLed", "keyboard light save prompt"},
         {{"keyboardButCustom F1"}, {"keyboardButCustom Backspace"}}},
        {"profile list",
         {"keyboard profile"},
         {"keyboard profile list", "keyboard profile list of two", "keyboard profile menu"},
         {{"profileListItem/frame/label_ProfileName", "Profile1"}}},
        {"on-board view",
         {"keyboard on-board"},
         {"keyboard on-board view", "keyboard on-board view, a key chosen",
          "keyboard on-board view, a key's bubble", "keyboard on-board configurations menu", "keyboard on-board layouts menu",
          "keyboard on-board explanation"},
         {{"DOnboardPage/SoftKeyboardButCustom", "Backspace"}}},
        {"mouse keys",
         {"mouse key view", "mouse key function", "mouse tab MousePerformance", "mouse tab SoftKeyboard"},
         {"mouse key view", "mouse tab MousePerformance"}},
        {"mouse DPI",
         {"mouse tab MouseDpiConfig"},
         {"mouse tab MouseDpiConfig"},
         {{"label_Sniper"}, {"frame_BottomXY/frame_BottomLeft/label"}}},
        {"mouse lighting", {"mouse light"}, {"mouse light view"}},
        {"settings dialog",
         {"settings", "about", "firmware list"},
         {"settings", "about", "firmware list"},
         {{"page_Settings/frame_5/label"}, {"page_Settings/frame_7/label_3"}}},
        {"firmware dialog",
         {"upgrade"},
         {"upgrade", "upgrade progress", "upgrade complete"},
         {{"label_SuccessfulTip"}}},
    };
    return list;
}

// Two macros, the first with a key and a mouse button: the macro page shows
// its list rows and event rows.
void writeMacros(const QString &path)
{
    const auto item = [](const char *mark, int delay, const char *type, int code, const char *name, const char *how) {
        return QStringLiteral("<item mark=\"%1\" delay=\"%2\" type=\"%3\" keyCode=\"%4\" codeName=\"%5\" "
                              "operateExplain=\"%6\" />\n")
            .arg(QLatin1String(mark)).arg(delay).arg(QLatin1String(type)).arg(code)
            .arg(QLatin1String(name), QLatin1String(how));
    };
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n"
                "<macro index=\"1\" name=\"Walk\">\n"
                + item("aaaaaaaaaaaaaaaa", 10, "key", 4, "A", "down") + item("aaaaaaaaaaaaaaaa", 20, "key", 4, "A", "up")
                + item("1111111111111111", 30, "mouse", 513, "Left Click Down", "down")
                + item("1111111111111111", 40, "mouse", 514, "Left Click Up", "up")
                + "</macro>\n<macro index=\"2\" name=\"Run\" />\n</Parameters>\n")
                   .toUtf8());
}

// Stops the tour of every page does not make: what a page shows once the
// user has made something in it (a macro with a key, a second profile, a
// key with a function), the pop-up menus and the prompts.
void walkFurther(PageTour &tour, const PageTour::Visitor &visit)
{
    QWidget *window = tour.window.get();
    tour.click(QStringLiteral("pushButton_Home"));
    if (auto *tip = window->findChild<DeviceAccessTip *>()) {
        tip->setDeniedPaths({QStringLiteral("/dev/hidraw7")});
        PageTour::settle();
        visit(QStringLiteral("home access tip"), window);
        tip->setDeniedPaths({});
    }
    if (auto *told = window->findChild<DSaveFailureNotice *>()) {
        told->tellUntilSeen(DSaveOutcome::setAsideText(QStringLiteral("/home/user/.local/share/zandroMacro.xml"),
                                                       QStringLiteral("/home/user/.local/share/zandroMacro.xml.bad-1")));
        PageTour::settle();
        visit(QStringLiteral("home notice kept until closed"), window);
        told->lastingNotice()->closeNotice();
        PageTour::settle();
    }

    tour.click(QStringLiteral("pushButton_Macro"));
    if (DMacroPage *macros = tour.window->macroPage(); macros && macros->macroRows().size() >= 2) {
        // The first macro chosen, one of its events selected.
        QTest::mouseClick(macros->macroRows().first(), Qt::LeftButton, {}, QPoint(20, 10));
        PageTour::settle();
        const QList<DCatchKeyAndMouseItem *> events = macros->eventRowsInOrder();
        if (events.size() >= 2) {
            QTest::mousePress(events.at(1), Qt::LeftButton);
            PageTour::settle();
            visit(QStringLiteral("macro with events"), window);
        }
        if (PageTour::clickShown(macros->macroRows().first(), QStringLiteral("pushButton_MacroOperate"))) {
            if (ArrowWidget *popup = PageTour::shownPopup())
                visit(QStringLiteral("macro menu"), popup);
            PageTour::closePopup();
        }
    }

    tour.click(QStringLiteral("pushButton_Device"));
    tour.selectDevice(0);
    DDevicePage *page = tour.page();
    tour.click(QStringLiteral("pushButton_Custom"));
    QMetaObject::invokeMethod(page, "onKeyboardClicked", Q_ARG(int, 4), Q_ARG(QString, QStringLiteral("A")));
    PageTour::settle();
    if (tour.click(QStringLiteral("toolButton_Disable")) && PageTour::clickShown(page, QStringLiteral("pushButton_OK"))
        && tour.click(QStringLiteral("pushButton_CustomList")))
        visit(QStringLiteral("keyboard tab CustomList with a key"), window);

    keyboardButCustom *key = nullptr;
    for (keyboardButCustom *cap : page->findChildren<keyboardButCustom *>())
        if (!key && cap->isVisible())
            key = cap;
    PageTour::visitBubble(key, QStringLiteral("keyboard key view, a key's bubble"), visit);

    // A key combination being typed marks its keys on the soft keyboard.
    if (tour.click(QStringLiteral("toolButton_CombinationKey"))) {
        if (SoftKeyboardButCustom *cap = PageTour::capOf(page->findChild<DSoftKeyboardPage *>(), QStringLiteral("Q"))) {
            cap->setSelectStatus(1);
            PageTour::settle();
            visit(QStringLiteral("keyboard key function CombinationKey, a key chosen"), window);
            cap->setSelectStatus(0);
        }
    }

    tour.click(QStringLiteral("pushButton_Led"));
    if (auto *prompt = page->findChild<DTipInfoDia *>()) {
        prompt->setThemeStyle();
        prompt->show();
        PageTour::settle();
        visit(QStringLiteral("keyboard light save prompt"), prompt);
        prompt->hide();
    }

    tour.click(QStringLiteral("pushButton_Custom"));
    if (auto *profile = tour.find<QLabel>(QStringLiteral("label_currentProfileName"))) {
        QTest::mouseClick(profile, Qt::LeftButton, {}, QPoint(5, 5));
        PageTour::settle();
        if (PageTour::clickShown(page, QStringLiteral("pushButton_Add")))
            visit(QStringLiteral("keyboard profile list of two"), window);
        if (PageTour::clickShown(page, QStringLiteral("pushButton_ProfileOperate"))) {
            if (ArrowWidget *popup = PageTour::shownPopup())
                visit(QStringLiteral("keyboard profile menu"), popup);
            PageTour::closePopup();
        }
        if (tour.click(QStringLiteral("pushButton_OnboardMode"))) {
            if (PageTour::clickCap(page->findChild<DOnboardPage *>(), QStringLiteral("Esc")))
                visit(QStringLiteral("keyboard on-board view, a key chosen"), window);
            PageTour::visitBubble(PageTour::capOf(page->findChild<DOnboardPage *>(), QStringLiteral("Q")),
                        QStringLiteral("keyboard on-board view, a key's bubble"), visit);
            for (const auto &menu : {std::make_pair("pushButton_OnboardMoreOperate", "configurations"),
                                     std::make_pair("pushButton_OnboardConfigMoreOperate", "layouts")}) {
                if (PageTour::clickShown(page, QLatin1String(menu.first))) {
                    if (ArrowWidget *popup = PageTour::shownPopup())
                        visit(QStringLiteral("keyboard on-board %1 menu").arg(QLatin1String(menu.second)), popup);
                    PageTour::closePopup();
                }
            }
            if (auto *explain = tour.find(QStringLiteral("toolButton_Explain")); explain && explain->isVisible()) {
                QEvent enter(QEvent::Enter);
                QApplication::sendEvent(explain, &enter);
                PageTour::settle();
                if (ArrowWidget *popup = PageTour::shownPopup())
                    visit(QStringLiteral("keyboard on-board explanation"), popup);
                QEvent leave(QEvent::Leave);
                QApplication::sendEvent(explain, &leave);
                PageTour::closePopup();
            }
            tour.click(QStringLiteral("pushButton_AppMode"));
        }
    }

    tour.click(QStringLiteral("pushButton_Home"));
    tour.click(QStringLiteral("pushButton_Setting"));
    if (auto *settings = window->findChild<DSettingsDia *>()) {
        // The list of firmware versions a double click on the logo opens.
        auto list = std::make_unique<DFirwareInfoShow>(settings);
        list->setData({{QStringLiteral("VR43 RGB"), QStringLiteral("V1.00.03")},
                       {QStringLiteral("MQ70 Mouse"), QStringLiteral("V1.00.01")}});
        list->show();
        PageTour::settle();
        visit(QStringLiteral("firmware list"), list.get());
        list.reset();
        settings->close();
        PageTour::settle();
    }
}

// The fixed red of the device and profile bars in the themes that use it.
bool onBrandRed(const QColor &c)
{
    return qAbs(c.red() - 255) <= 6 && qAbs(c.green() - 49) <= 6 && qAbs(c.blue() - 53) <= 6;
}

double neededFor(const CaptionReading &r)
{
    return r.large || onBrandRed(r.ground) ? 3.0 : 4.5;
}

QString row(const QString &stop, const CaptionReading &r, const QString &fault)
{
    return QStringLiteral("%1 | %2 | \"%3\" | %4 | %5")
        .arg(stop, r.path, QString(r.text).replace('\n', QLatin1Char(' ')).left(40), CaptionContrast::describe(r), fault);
}

// A control the user cannot use must not stand out more than the controls
// of its kind beside it that they can: those of its parent, else those of
// its page.
QStringList dimnessFaults(const QString &stop, const QList<CaptionReading> &readings)
{
    QStringList faults;
    for (const CaptionReading &off : readings) {
        if (off.usable || off.inkPixels == 0)
            continue;
        QList<const CaptionReading *> peers;
        for (bool sameParent : {true, false}) {
            for (const CaptionReading &on : readings) {
                if (on.usable && on.inkPixels > 0 && on.kind == off.kind && (!sameParent || on.parent == off.parent))
                    peers << &on;
            }
            if (!peers.isEmpty())
                break;
        }
        for (const CaptionReading *on : qAsConst(peers)) {
            if (off.ratio >= on->ratio) {
                faults << row(stop, off,
                              QStringLiteral("not usable, yet not dimmer than \"%1\" (%2)")
                                  .arg(on->text, CaptionContrast::describe(*on)));
                break;
            }
        }
    }
    return faults;
}

} // namespace

void TestContrast::initTestCase()
{
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toLocal8Bit());
    // The program's application font, as it sets it at its start.
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    QApplication::setFont(font);
}

// The window in one theme and direction as a first start shows it, walked
// once; every page of that theme and direction reads its stops from the one
// walk.
const QList<TestContrast::Stop> &TestContrast::walkOf(int theme, bool rightToLeft)
{
    const auto which = std::make_pair(theme, rightToLeft);
    auto found = m_walks.find(which);
    if (found != m_walks.end())
        return found->second;
    m_walks.clear();
    QList<Stop> &stops = m_walks[which];
    if (!m_linguist.loadLanguage(rightToLeft ? QtLinguist::Arabic : QtLinguist::English))
        return stops;
    DDataManager *dm = DDataManager::getInstance();
    QSettings(DDataManager::settingsFilePath(dm->getUserConfigDir()), QSettings::IniFormat)
        .setValue("Theme/selectThemeIndex", theme);
    dm->loadThemeConfig(theme);
    writeMacros(dm->getUserConfigDir() + QStringLiteral("/zandroMacro.xml"));
    PageTour tour;
    if (!tour.start())
        return stops;
    const PageTour::Visitor read = [&](const QString &stop, QWidget *shown) {
        stops << Stop{stop, CaptionContrast::read(shown)};
    };
    tour.walk(read);
    walkFurther(tour, read);
    return stops;
}

void TestContrast::captionsStandOut_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("page");
    for (int theme = 0; theme < 5; ++theme) {
        for (bool rightToLeft : {false, true}) {
            for (int page = 0; page < pages().size(); ++page)
                QTest::addRow("%s, %s, %s", kThemes[theme], rightToLeft ? "right to left" : "left to right",
                              pages().at(page).name)
                    << theme << rightToLeft << page;
        }
    }
}

void TestContrast::captionsStandOut()
{
    QFETCH(int, theme);
    QFETCH(bool, rightToLeft);
    QFETCH(int, page);
    const QList<Stop> &walk = walkOf(theme, rightToLeft);
    QVERIFY2(!walk.isEmpty(), "the window starts and is walked");
    QStringList faults;
    QStringList figures;
    QStringList unread; // stops whose captions could not be read
    int read = 0;
    QSet<QString> seen;
    QSet<QString> watchedSeen;
    const QList<Watched> &watched = pages().at(page).watched;
    for (const Stop &stop : walk) {
        bool ours = false;
        for (const QString &start : pages().at(page).stops)
            ours = ours || stop.name.startsWith(start);
        if (!ours)
            continue;
        if (!stop.look.unread.isEmpty()) {
            unread << QStringLiteral("\"%1\": %2").arg(stop.name, stop.look.unread);
            faults << QStringLiteral("%1 | - | - | - | not read: %2").arg(stop.name, stop.look.unread);
            continue;
        }
        for (const CaptionReading &r : stop.look.readings) {
            if (!r.usable || r.hidden)
                continue;
            ++read;
            for (const Watched &w : watched) {
                if (w.matches(r) && !watchedSeen.contains(w.name())) {
                    watchedSeen.insert(w.name());
                    figures << row(stop.name, r, QStringLiteral("needs %1:1").arg(neededFor(r), 0, 'f', 1));
                }
            }
            // The same caption on later stops is one fault; a key's caption
            // over the changing light, whatever the light.
            const bool lit = r.kind == QLatin1String("keyboardButCustom");
            const QString key = r.path + '\x1f' + r.text + (lit ? QString() : '\x1f' + r.ink.name() + r.ground.name());
            if (seen.contains(key))
                continue;
            const double needed = neededFor(r);
            if (r.ratio < needed) {
                seen.insert(key);
                faults << row(stop.name, r,
                              r.inkPixels == 0 ? QStringLiteral("not seen at all")
                                               : QStringLiteral("below %1:1").arg(needed, 0, 'f', 1));
            }
        }
        for (const QString &fault : dimnessFaults(stop.name, stop.look.readings)) {
            // The same control on later stops is one fault.
            const QString key = fault.section(QStringLiteral(" | "), 1, 2);
            if (!seen.contains(key)) {
                seen.insert(key);
                faults << fault;
            }
        }
    }
    const QString where = QStringLiteral("%1, %2, %3")
                              .arg(QLatin1String(kThemes[theme]),
                                   rightToLeft ? QStringLiteral("right to left") : QStringLiteral("left to right"),
                                   QLatin1String(pages().at(page).name));
    if (!figures.isEmpty())
        std::fprintf(stderr, "%s: captions watched:\n%s\n", qPrintable(where), qPrintable(figures.join('\n')));
    if (!faults.isEmpty())
        std::fprintf(stderr, "%s: %d captions hard to read:\nstop | widget | caption | colours | fault\n%s\n",
                     qPrintable(where), int(faults.size()), qPrintable(faults.join('\n')));
    QVERIFY2(unread.isEmpty(), qPrintable(QStringLiteral("stops not read: ") + unread.join(QStringLiteral("; "))));
    for (const QString &needed : pages().at(page).required) {
        const bool reached = std::any_of(walk.begin(), walk.end(), [&](const Stop &s) { return s.name == needed; });
        QVERIFY2(reached, qPrintable(QStringLiteral("the walk reaches \"%1\"").arg(needed)));
    }
    for (const Watched &w : watched)
        QVERIFY2(watchedSeen.contains(w.name()), qPrintable(QStringLiteral("the walk reads the caption of %1").arg(w.name())));
    QVERIFY2(read > 0, "the page shows captions");
    QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 captions hard to read (table above)").arg(faults.size())));
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"

#include "config/DDataManager.h"
#include "captionContrast.h"
#include "pageTour.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <map>

// Every caption a user must read stands out from what is drawn behind it,
// in every theme, on every page and dialog: 4.5:1, or 3:1 for large text
// and for text on the device and profile bars, whose red is the brand's and
// not ours to darken. A control the user cannot use is drawn less
// prominent than those beside it they can. Colours are read from the
// rendered window, whatever the style sheets say.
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
        QList<CaptionReading> readings;
    };
    const QList<Stop> &walkOf(int theme);

    QTemporaryDir m_home;
    std::map<int, QList<Stop>> m_walks;
};

namespace {

const char *const kThemes[] = {"Dark", "Light", "Blue", "Pink", "Other"};

// The pages of the table, each a set of the tour's stops (by the start of
// their names).
struct Page
{
    const char *name;
    QStringList stops;
};

const QList<Page> &pages()
{
    static const QList<Page> list{
        {"home", {"home"}},
        {"macro page", {"macro"}},
        {"keyboard keys", {"keyboard key view", "keyboard key function", "keyboard tab"}},
        {"keyboard lighting", {"keyboard light"}},
        {"profile list", {"keyboard profile list"}},
        {"on-board view", {"keyboard on-board"}},
        {"mouse keys", {"mouse key view", "mouse key function", "mouse tab MousePerformance", "mouse tab SoftKeyboard"}},
        {"mouse DPI", {"mouse tab MouseDpiConfig"}},
        {"mouse lighting", {"mouse light"}},
        {"settings dialog", {"settings", "about"}},
        {"firmware dialog", {"upgrade"}},
    };
    return list;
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
    // The program's application font, drawn without antialiasing: the edges
    // of a glyph are blends of text and background, and a thin stroke at a
    // small size covers no pixel whole, so only then is every pixel of the
    // text the colour it is painted in. Every font the widgets take from it
    // (their style sheets', the painters') keeps that.
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::NoAntialias);
    QApplication::setFont(font);
    PageTour::settleMs() = 5;
}

// The window in one theme as a first start shows it, walked once; every
// page of that theme reads its stops from the one walk.
const QList<TestContrast::Stop> &TestContrast::walkOf(int theme)
{
    auto found = m_walks.find(theme);
    if (found != m_walks.end())
        return found->second;
    m_walks.clear();
    QList<Stop> &stops = m_walks[theme];
    DDataManager *dm = DDataManager::getInstance();
    QSettings(DDataManager::settingsFilePath(dm->getUserConfigDir()), QSettings::IniFormat)
        .setValue("Theme/selectThemeIndex", theme);
    dm->loadThemeConfig(theme);
    PageTour tour;
    if (!tour.start())
        return stops;
    tour.walk([&](const QString &stop, QWidget *shown) { stops << Stop{stop, CaptionContrast::read(shown)}; });
    return stops;
}

void TestContrast::captionsStandOut_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("page");
    for (int theme = 0; theme < 5; ++theme) {
        for (int page = 0; page < pages().size(); ++page)
            QTest::addRow("%s, %s", kThemes[theme], pages().at(page).name) << theme << page;
    }
}

void TestContrast::captionsStandOut()
{
    QFETCH(int, theme);
    QFETCH(int, page);
    const QList<Stop> &walk = walkOf(theme);
    QVERIFY2(!walk.isEmpty(), "the window starts and is walked");
    QStringList faults;
    int stops = 0;
    int read = 0;
    QSet<QString> seen;
    for (const Stop &stop : walk) {
        bool ours = false;
        for (const QString &start : pages().at(page).stops)
            ours = ours || stop.name.startsWith(start);
        if (!ours)
            continue;
        ++stops;
        for (const CaptionReading &r : stop.readings) {
            if (!r.usable || r.hidden)
                continue;
            ++read;
            // The same caption on later stops is one fault.
            const QString key = r.path + '\x1f' + r.text + '\x1f' + r.ink.name() + r.ground.name();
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
        faults += dimnessFaults(stop.name, stop.readings);
    }
    QVERIFY2(stops > 0, "the page is reached");
    QVERIFY2(read > 0, "the page shows captions");
    if (!faults.isEmpty())
        std::fprintf(stderr, "%s, %s: %d captions hard to read:\nstop | widget | caption | colours | fault\n%s\n",
                     kThemes[theme], pages().at(page).name, int(faults.size()), qPrintable(faults.join('\n')));
    QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 captions hard to read (table above)").arg(faults.size())));
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"

#include "config/DDataManager.h"
#include "captionRoom.h"
#include "customLightView.h"
#include "pageTour.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cstdio>

// Every caption of every page and dialog, in every theme and every language
// the program ships, fits the room its widget gives it, measured in the
// font it is drawn in; so do the rows of the custom lighting list. A run
// lists all the captions that do not, as one table.
class TestCaptionRoom : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyCaptionFits_data();
    void everyCaptionFits();

private:
    QTemporaryDir m_home;
};

void TestCaptionRoom::initTestCase()
{
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toLocal8Bit());
    // The program's application font.
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    QApplication::setFont(font);
}

namespace {

const char *const kThemes[] = {"Black", "Light", "Blue", "Pink"};

const char *const kReachedOnlyByDoing[] = {
    "macro insert mouse event", "macro property mouse event",
    "home access tip", "home notice kept until closed",
    "macro made", "macro recording", "macro event 1 chosen", "macro event 4 chosen", "macro menu", "macro renaming",
    "macro deleted",
    "keyboard tab CustomList with keys", "keyboard key view, a key's bubble", "keyboard light save prompt",
    "keyboard profile list of two", "keyboard profile menu", "keyboard profile deleted", "question",
    "keyboard on-board key function Default", "keyboard on-board key function Macro",
    "keyboard on-board key function CombinationKey", "keyboard on-board layouts menu",
    "keyboard on-board configurations menu", "keyboard on-board configuration made", "keyboard on-board renaming",
    "keyboard on-board FN1 key set", "keyboard on-board configuration deleted",
    "keyboard on-board layer tabs, narrow window",
    "mouse tab MouseDpiConfig, X and Y apart", "firmware list", "upgrade failed",
    "home, devices refused", "device page, devices refused"};

// The languages to look at: all that ship, unless CAPTION_LANGUAGES names a few.
QStringList languages()
{
    const QString only = qEnvironmentVariable("CAPTION_LANGUAGES");
    if (!only.isEmpty())
        return only.split(',');
    return {"English", "Zh_SM", "Zh_TR", "Japanese", "Korean", "Russian", "Arabic", "Spanish", "Portugal"};
}

} // namespace

// A row a language: each language's walk of every theme has its own time
// limit, and a failure names the language in its row.
void TestCaptionRoom::everyCaptionFits_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestCaptionRoom::everyCaptionFits()
{
    QFETCH(QString, language);
    DDataManager *dm = DDataManager::getInstance();
    QStringList table;
    QSet<QString> seen;
    QTranslator translator;
    const QString file = QCoreApplication::applicationDirPath() + "/translation/" + language + ".qm";
    QVERIFY2(translator.load(file), qPrintable(file));
    QCoreApplication::installTranslator(&translator);
    // The window is built once per language, in the first theme, and
    // takes each further theme the way the settings dialog gives it.
    QSettings(DDataManager::settingsFilePath(dm->getUserConfigDir()), QSettings::IniFormat)
        .setValue("Theme/selectThemeIndex", 0);
    dm->loadThemeConfig(0);
    PageTour tour;
    QVERIFY(tour.start());
    QSet<QString> stops;
    for (int theme = 0; theme < 4; ++theme) {
        if (theme > 0) {
            dm->loadThemeConfig(theme);
            QVERIFY(QMetaObject::invokeMethod(tour.window.get(), "onChangAppTheme", Q_ARG(int, theme)));
            PageTour::settle();
        }
        const PageTour::Visitor look = [&](const QString &stop, QWidget *shown) {
            stops.insert(stop);
            // The custom lighting list as Custom is chosen: its rows in
            // a place of their own, three of them to be read.
            if (stop == QLatin1String("keyboard light CustomLed")) {
                for (const QString &fault : CustomLightView::faults(shown))
                    table << QString("%1 | %2 | %3 | frame_CustomLight | custom lighting list | | | %4")
                                 .arg(language, kThemes[theme], stop, fault);
            }
            for (const CaptionClip &clip : CaptionRoom::check(shown)) {
                // The same caption on later stops or in other themes is one fault.
                const QString key = language + '\x1f' + clip.path + '\x1f' + clip.text;
                if (seen.contains(key))
                    continue;
                seen.insert(key);
                table << QString("%1 | %2 | %3 | %4 | %5 | \"%6\" | %7 > %8 | %9")
                             .arg(language, kThemes[theme], stop, clip.path, clip.kind,
                                  QString(clip.text).replace('\n', QStringLiteral(" / ")))
                             .arg(clip.needed)
                             .arg(clip.room)
                             .arg(clip.why);
            }
        };
        tour.walk(look);
        // The themes differ in their colours only: what the user makes is
        // looked at in a dark and a light one, the pages without devices
        // (slow: the devices are read twice more) in one.
        if (theme < 2)
            tour.walkFurther(look);
        if (theme == 1)
            tour.walkWithoutDevices(look);
    }
    QCoreApplication::removeTranslator(&translator);
    // Panels shown only on a choice, and what the pages show once the user
    // has made something in them, are looked at too: a walk that no longer
    // reaches them would pass whatever their captions do.
    for (const char *shown : kReachedOnlyByDoing)
        QVERIFY2(stops.contains(QLatin1String(shown)), shown);
    if (!table.isEmpty()) {
        table.prepend(QStringLiteral("language | theme | stop | widget | class | caption | needed > room | fault"));
        // QtTest cuts a long failure message short: the whole table goes to
        // the error stream.
        std::fprintf(stderr, "%d captions do not fit:\n%s\n", int(table.size() - 1), qPrintable(table.join('\n')));
    }
    QVERIFY2(table.isEmpty(), qPrintable(QString("%1 captions do not fit (table above)").arg(qMax(0, table.size() - 1))));
}

QTEST_MAIN(TestCaptionRoom)
#include "tst_captionroom.moc"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "pageTour.h"
#include "styleMessages.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

// Qt's style sheet engine rejects or misreads a colour written in the wrong
// function (an alpha inside rgb(), none inside rgba(), an alpha of 1 read as
// opaque): the program must start and show every page without one such
// complaint, in every theme, with the background image on and off.
namespace {

// The colours of a sheet that the engine would complain about or misread.
QStringList misreadColours(const QString &sheet)
{
    static const QRegularExpression function(QStringLiteral("\\brgba?\\([^()]*\\)"));
    QStringList out;
    for (auto it = function.globalMatch(sheet); it.hasNext();) {
        const QString colour = it.next().captured();
        if (styleSheetColours::normalise(colour) != colour)
            out << colour;
    }
    return out;
}

} // namespace

class TestStyleWarnings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void colourFunctions_data();
    void colourFunctions();
    void startAndVisitEveryPage_data();
    void startAndVisitEveryPage();

private:
    QTemporaryDir m_home;
};

void TestStyleWarnings::initTestCase()
{
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toLocal8Bit());
}

void TestStyleWarnings::colourFunctions_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("expected");
    QTest::newRow("three components stay") << "a{color: rgb(1, 2, 3);}" << "a{color: rgb(1, 2, 3);}";
    QTest::newRow("theme alpha") << "a{color: rgb(30,30,30,128);}" << "a{color: rgba(30,30,30,128);}";
    QTest::newRow("alpha of one stays nearly clear")
        << "a{background: rgb(30,30,30,1);}" << "a{background: rgba(30,30,30,0.004);}";
    QTest::newRow("alpha of nought") << "a{background: rgb(0,0,0,0);}" << "a{background: rgba(0,0,0,0);}";
    QTest::newRow("rule alpha over theme alpha")
        << "a:hover{background: rgba(40,40,40,128, 130);}" << "a:hover{background: rgba(40,40,40,130);}";
    QTest::newRow("rule alpha over plain colour")
        << "a:hover{background: rgba(40,40,40, 130);}" << "a:hover{background: rgba(40,40,40, 130);}";
    QTest::newRow("rgba without alpha") << "b{background:rgba(35,35,35);}" << "b{background:rgb(35,35,35);}";
    QTest::newRow("percent alpha kept") << "b{background:rgba(0, 0, 0, 20%);}" << "b{background:rgba(0, 0, 0, 20%);}";
    QTest::newRow("gradient stops")
        << "stop:0 rgba(20,20,20, 255), stop:1 rgb(50,50,50,90)" << "stop:0 rgba(20,20,20, 255), stop:1 rgba(50,50,50,90)";
    QTest::newRow("other text untouched") << "QFrame#frgb(a){border:none;}" << "QFrame#frgb(a){border:none;}";
}

void TestStyleWarnings::colourFunctions()
{
    QFETCH(QString, sheet);
    QFETCH(QString, expected);
    QCOMPARE(styleSheetColours::normalise(sheet), expected);
}

void TestStyleWarnings::startAndVisitEveryPage_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("backgroundImage");
    const char *const names[] = {"Black", "Light", "Blue", "Pink"};
    for (int theme = 0; theme < 4; ++theme) {
        QTest::newRow(qPrintable(QString("%1").arg(names[theme]))) << theme << false;
        QTest::newRow(qPrintable(QString("%1, background image").arg(names[theme]))) << theme << true;
    }
}

void TestStyleWarnings::startAndVisitEveryPage()
{
    QFETCH(int, theme);
    QFETCH(bool, backgroundImage);
    DDataManager *dm = DDataManager::getInstance();
    {
        QSettings settings(DDataManager::settingsFilePath(dm->getUserConfigDir()), QSettings::IniFormat);
        settings.setValue("Theme/selectThemeIndex", theme);
        settings.setValue("ThemeBgImage/BgImageIsUsing", backgroundImage);
    }
    dm->setBgImageUsing(backgroundImage);
    dm->loadThemeConfig(theme);

    StyleMessages messages;
    QStringList seen;
    {
        PageTour tour;
        QVERIFY(tour.start());
        seen << messages.take().replaceInStrings(QRegularExpression("^"), "start: ");
        tour.walk([&](const QString &stop, QWidget *) {
            seen << messages.take().replaceInStrings(QRegularExpression("^"), stop + ": ");
            // Names the widgets behind a complaint: a sheet whose colours
            // are not all written as the engine reads them.
            for (QWidget *top : QApplication::topLevelWidgets()) {
                QList<QWidget *> all = top->findChildren<QWidget *>();
                all.prepend(top);
                for (QWidget *w : all) {
                    for (const QString &colour : misreadColours(w->styleSheet()))
                        seen << QString("%1: %2 in the sheet of %3 (%4)")
                                    .arg(stop, colour, w->objectName(), w->metaObject()->className());
                }
            }
        });
    }
    seen.removeDuplicates();
    // All of them, whatever QtTest would cut from a long message.
    for (const QString &line : seen)
        std::fprintf(stderr, "%s\n", qPrintable(line));
    QVERIFY2(seen.isEmpty(), qPrintable(QString("%1 complaints, listed above").arg(seen.size())));
}

QTEST_MAIN(TestStyleWarnings)
#include "tst_stylewarnings.moc"

#include "config/DDataManager.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/keyboardKeyTool.h"
#include "ui/mainwidget/devicePage/profiles/onboardExplainDia.h"
#include "ui/mainwidget/devicePage/profiles/onboardKeyboardKeyTool.h"
#include "ui/mainwidget/devicePage/profiles/onboardProfileMenuToolWidget.h"
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"
#include "ui/mainwidget/macroPage/DMacroListItem.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui/settings/DFirwareInfoShow.h"
#include "widgets/DTipInfoDia.h"
#include "widgets/TextMoveWidget.h"
#include "widgets/macroMenuToolWidget.h"
#include "widgets/mainMenuToolWidget.h"
#include "widgets/proFileOperateMenuToolWidget.h"
#include "widgets/styleSheetColours.h"
#include "pageTour.h"
#include "styleMessages.h"
#include "ui_ColorWheelTool.h"
#include "ui_DCatchKeyAndMouseItem.h"
#include "ui_DCustomLightListItem.h"
#include "ui_DDeviceListItem.h"
#include "ui_DDevicePage.h"
#include "ui_DLinkagePage.h"
#include "ui_DLoginWidget.h"
#include "ui_DMacroListItem.h"
#include "ui_DMacroPage.h"
#include "ui_DMainWidget.h"
#include "ui_DSoftKeyboardPage.h"
#include "ui_DTipInfoDia.h"
#include "ui_keyboardPage.h"
#include "ui_macroMenuToolWidget.h"
#include "ui_mainMenuToolWidget.h"
#include "ui_proFileOperateMenuToolWidget.h"
#include "ui_profileListItem.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QFontInfo>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <vector>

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

// The font weights of a sheet that draw a caption thinner than meant. A
// sheet reads a number on the CSS scale, where QFont's 75 for bold names
// the extra-light face; and the program's sheets name a weight only to
// draw bold (a regular caption leaves it out), so "normal" there stands
// for a bold caption drawn regular.
QStringList thinWeights(const QString &sheet)
{
    static const QRegularExpression declaration(
        QStringLiteral("(?<![-\\w])(font-weight|font)\\s*:\\s*([^;}]*)"));
    static const QRegularExpression size(QStringLiteral("^[0-9.]+(pt|px)$"));
    QStringList out;
    for (auto it = declaration.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const bool shorthand = match.captured(1) == QLatin1String("font");
        // The shorthand's weight comes before its size; the family after.
        for (const QString &word : match.captured(2).split(QRegularExpression(QStringLiteral("\\s+")),
                                                           Qt::SkipEmptyParts)) {
            if (shorthand && size.match(word).hasMatch())
                break;
            const bool weight = !shorthand || (word != QLatin1String("italic") && word != QLatin1String("oblique"));
            if (weight && word != QLatin1String("bold"))
                out << match.captured().trimmed();
        }
    }
    return out;
}

// The thin weights in the sheets of a form as it is built, before the
// code that builds it on replaces any of them.
template<typename Form, typename Host = QWidget>
QStringList formThinWeights()
{
    Host host;
    Form form;
    form.setupUi(&host);
    QList<QWidget *> all = host.template findChildren<QWidget *>();
    all.prepend(&host);
    QStringList out;
    for (QWidget *w : qAsConst(all)) {
        for (const QString &thin : thinWeights(w->styleSheet()))
            out << QString("%1 in the sheet of %2").arg(thin, w->objectName());
    }
    return out;
}

// Calls back with each widget as it takes a new sheet: also the sheet of a
// form that the widget's own code replaces at once, which no later look at
// the widget finds.
class SheetWatch : public QObject
{
public:
    explicit SheetWatch(std::function<void(QWidget *)> taken) : m_taken(std::move(taken))
    {
        qApp->installEventFilter(this);
    }
    ~SheetWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange && watched->isWidgetType())
            m_taken(static_cast<QWidget *>(watched));
        return false;
    }

private:
    std::function<void(QWidget *)> m_taken;
};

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
    void thinWeightsFound_data();
    void thinWeightsFound();
    void sheetsNameNoThinWeight();
    void formsNameNoThinWeight_data();
    void formsNameNoThinWeight();
    void boldCaptionsDrawnBold_data();
    void boldCaptionsDrawnBold();

private:
    QTemporaryDir m_home;
    // What each row of boldCaptionsDrawnBold found, by its name.
    QHash<QString, QStringList> m_boldFaults;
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

void TestStyleWarnings::thinWeightsFound_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("thin");
    QTest::newRow("bold by name") << "QLabel{color: rgb(1,2,3); font: bold 12pt \"Microsoft YaHei\";}" << QStringList();
    QTest::newRow("bold italic") << "QLabel{font: italic bold 12pt;}" << QStringList();
    QTest::newRow("size alone") << "QLabel{font: 12pt \"75 Sans\"; font-size:10pt; font-family:'600';}" << QStringList();
    QTest::newRow("QFont's bold in the shorthand") << "QLabel{font: 75 12pt \"微软雅黑\";}" << QStringList{"font: 75 12pt \"微软雅黑\""};
    QTest::newRow("without a space") << "QLineEdit{color:rgb(1,2,3);font:75 10pt \"%4\";}" << QStringList{"font:75 10pt \"%4\""};
    QTest::newRow("QFont's bold as the weight") << "QLabel{font-weight:75;font-size:11pt;}" << QStringList{"font-weight:75"};
    QTest::newRow("a bold number is a number") << "QLabel{font-weight: 600}" << QStringList{"font-weight: 600"};
    QTest::newRow("bold written regular") << "QLabel{font: normal 12pt; font-weight:normal;}"
                                          << QStringList{"font: normal 12pt", "font-weight:normal"};
}

void TestStyleWarnings::thinWeightsFound()
{
    QFETCH(QString, sheet);
    QFETCH(QStringList, thin);
    QCOMPARE(thinWeights(sheet), thin);
}

// Every sheet the program sets names its weight bold, or none: on every
// widget of every page and dialog a user reaches, on the pop-ups, rows and
// bubbles made on demand, and in the resource files. One font declaration
// written "75" or "normal" again drew its caption extra-light or regular.
void TestStyleWarnings::sheetsNameNoThinWeight()
{
    DDataManager::getInstance()->loadThemeConfig(0);
    QStringList faults;
    // A widget's fault once, where it was first seen.
    QSet<QString> seen;
    const auto judge = [&faults, &seen](const QString &where, QWidget *w) {
        for (const QString &thin : thinWeights(w->styleSheet())) {
            const QString fault =
                QString("%1 in the sheet of %2 (%3)").arg(thin, w->objectName(), w->metaObject()->className());
            if (!seen.contains(fault)) {
                seen.insert(fault);
                faults << where + ": " + fault;
            }
        }
    };
    const auto look = [&judge](const QString &where, QWidget *top) {
        QList<QWidget *> all = top->findChildren<QWidget *>();
        all.prepend(top);
        for (QWidget *w : qAsConst(all))
            judge(where, w);
    };
    SheetWatch watch([&judge](QWidget *w) { judge(QStringLiteral("as set"), w); });
    QSet<QString> classes;
    {
        PageTour tour;
        QVERIFY(tour.start());
        tour.walk([&](const QString &stop, QWidget *) {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                look(stop, top);
                for (QWidget *w : top->findChildren<QWidget *>())
                    classes.insert(QString::fromLatin1(w->metaObject()->className()));
            }
        });
        faults << thinWeights(qApp->styleSheet()).replaceInStrings(QRegularExpression("^"), "application: ");
    }
    // What the walk shows only on a hover, a menu or a stored macro.
    std::vector<std::unique_ptr<QWidget>> onDemand;
    onDemand.emplace_back(new mainMenuToolWidget);
    onDemand.emplace_back(new macroMenuToolWidget);
    onDemand.emplace_back(new proFileOperateMenuToolWidget);
    onDemand.emplace_back(new onboardProfileMenuToolWidget(0));
    onDemand.emplace_back(new keyboardKeyTool);
    onDemand.emplace_back(new onboardKeyboardKeyTool);
    onDemand.emplace_back(new onboardExplainDia);
    onDemand.emplace_back(new DTipInfoDia);
    onDemand.emplace_back(new DFirwareInfoShow);
    onDemand.emplace_back(new DMacroListItem);
    onDemand.emplace_back(new DCatchKeyAndMouseItem(QStringLiteral("0")));
    for (const auto &w : onDemand) {
        w->ensurePolished();
        look(QStringLiteral("made on demand"), w.get());
        classes.insert(QString::fromLatin1(w->metaObject()->className()));
    }
    // The walk reached what the sheets style, so a clean result means something.
    for (const char *seen : {"DDevicePage", "DMacroPage", "DSettingsDia", "DUpdateFirmwareDia", "UpdateFirmwareInfoItem",
                             "TextMoveWidget", "DMacroCmdPage", "DDpiConfigListItem", "profileListItem",
                             "DCustomLightListItem", "DLinkagePage"})
        QVERIFY2(classes.contains(QLatin1String(seen)), seen);

    int files = 0;
    for (QDirIterator it(QStringLiteral(":/images"), QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        if (!QStringList{"ini", "qss", "css"}.contains(QFileInfo(path).suffix()))
            continue;
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        ++files;
        faults << thinWeights(QString::fromUtf8(file.readAll())).replaceInStrings(QRegularExpression("^"), path + ": ");
    }
    QVERIFY2(files >= 5, qPrintable(QString("%1 theme files read").arg(files)));

    for (const QString &line : qAsConst(faults))
        std::fprintf(stderr, "%s\n", qPrintable(line));
    QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 thin font weights, listed above").arg(faults.size())));
}

void TestStyleWarnings::formsNameNoThinWeight_data()
{
    using Faults = QStringList (*)();
    QTest::addColumn<quintptr>("faults");
    const QList<QPair<const char *, Faults>> forms{
        {"DMainWidget", &formThinWeights<Ui_DMainWidget>},
        {"DDevicePage", &formThinWeights<Ui_DDevicePage>},
        {"DDeviceListItem", &formThinWeights<Ui_DDeviceListItem>},
        {"DSoftKeyboardPage", &formThinWeights<Ui_DSoftKeyboardPage>},
        {"DCustomLightListItem", &formThinWeights<Ui_DCustomLightListItem>},
        {"keyboardPage", &formThinWeights<Ui_keyboardPage>},
        {"ColorWheelTool", &formThinWeights<Ui_ColorWheelTool>},
        {"profileListItem", &formThinWeights<Ui_profileListItem>},
        {"DLinkagePage", &formThinWeights<Ui_DLinkagePage>},
        {"DLoginWidget", &formThinWeights<Ui_DLoginWidget>},
        {"DCatchKeyAndMouseItem", &formThinWeights<Ui_DCatchKeyAndMouseItem>},
        {"DMacroListItem", &formThinWeights<Ui_DMacroListItem>},
        {"DMacroPage", &formThinWeights<Ui_DMacroPage>},
        {"DTipInfoDia", &formThinWeights<Ui_DTipInfoDia, QDialog>},
        {"macroMenuToolWidget", &formThinWeights<Ui_macroMenuToolWidget>},
        {"mainMenuToolWidget", &formThinWeights<Ui_mainMenuToolWidget>},
        {"proFileOperateMenuToolWidget", &formThinWeights<Ui_proFileOperateMenuToolWidget>},
    };
    for (const auto &form : forms)
        QTest::newRow(form.first) << quintptr(form.second);
}

// The forms' own sheets, most of which the code replaces with the theme's
// as soon as they are built: none names a thin weight either.
void TestStyleWarnings::formsNameNoThinWeight()
{
    QFETCH(quintptr, faults);
    const QStringList thin = reinterpret_cast<QStringList (*)()>(faults)();
    QVERIFY2(thin.isEmpty(), qPrintable(thin.join('\n')));
}

namespace {

// A caption of the table: where the tour shows it, and what to look at
// there: the named widget (its own caption and the labels and options
// inside it), or every label and option of the key page shown.
struct BoldCaptions
{
    QString row;
    QString stop;
    QString widget; // empty: the key page shown
};

const QList<BoldCaptions> &boldCaptionRows()
{
    static const QList<BoldCaptions> rows = [] {
        QList<BoldCaptions> out{
            {"the macro page's title", "macro", "label_MacroGroup"},
            {"the profile list's title", "keyboard profile list", "label_MacroGroup"},
            {"the keyboard lighting tab", "keyboard light view", "pushButton_KeyboardLed"},
            {"the side lighting tab", "keyboard light view", "pushButton_SideLed"},
            {"the upgrade warning line", "upgrade", "widget_Tip"},
            {"the upgrade dialog's title", "upgrade", "label_Title"},
        };
        for (const QString device : {"keyboard", "mouse"}) {
            for (const QString function : {"Default", "Macro", "RemapKey", "Mouse", "Text", "Disable", "Multimedia",
                                           "CombinationKey", "Shortcuts", "SwitchProfile", "OpenApp"})
                out.append({device + " key page " + function, device + " key function " + function, QString()});
        }
        out.append({"keyboard key page Performance", "keyboard tab Performance", "DPerformancePage"});
        return out;
    }();
    return rows;
}

bool isCaption(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return !label->text().trimmed().isEmpty() && label->pixmap(Qt::ReturnByValue).isNull();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return !button->text().trimmed().isEmpty();
    return false;
}

bool isLabelOrOption(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QRadioButton *>(w)
        || qobject_cast<const QCheckBox *>(w);
}

// The key page shown: the one of the stack beside the key functions.
QWidget *shownKeyPage(QWidget *shown)
{
    for (QWidget *w : shown->findChildren<QWidget *>()) {
        if (w->inherits("DKeyFunctionPageBase") && w->isVisible())
            return w;
    }
    return nullptr;
}

// The captions of a row as drawn at its stop that are not bold.
QStringList notBold(const BoldCaptions &row, QWidget *shown)
{
    QWidget *scope = nullptr;
    QList<QWidget *> captions;
    if (!row.widget.isEmpty()) {
        for (QWidget *w : shown->findChildren<QWidget *>(row.widget)) {
            if (w->isVisible())
                scope = w;
        }
        if (scope && isCaption(scope))
            captions << scope;
    } else {
        scope = shownKeyPage(shown);
    }
    if (!scope)
        return {QStringLiteral("not found")};
    for (QWidget *w : scope->findChildren<QWidget *>()) {
        if (w->isVisible() && isLabelOrOption(w) && isCaption(w))
            captions << w;
    }
    if (captions.isEmpty())
        return {QStringLiteral("no caption in %1").arg(scope->objectName())};
    QStringList faults;
    for (QWidget *caption : qAsConst(captions)) {
        caption->ensurePolished();
        const QFontInfo drawn(caption->font());
        if (!drawn.bold())
            faults << QString("%1 (%2) drawn at weight %3 in %4")
                          .arg(caption->objectName(), QLatin1String(caption->metaObject()->className()))
                          .arg(drawn.weight())
                          .arg(drawn.family());
    }
    return faults;
}

} // namespace

void TestStyleWarnings::boldCaptionsDrawnBold_data()
{
    QTest::addColumn<int>("row");
    const QList<BoldCaptions> &rows = boldCaptionRows();
    for (int n = 0; n < rows.size(); ++n)
        QTest::newRow(qPrintable(rows.at(n).row)) << n;
}

// Captions drawn bold through a sheet come out bold, as the ones set bold
// through QFont beside them: the profile list's title "Profile Group" as
// the macro page's "Macro Group", the upgrade dialog's moving warning line
// and its title, the lighting tabs, and every label and option of the key
// pages. They were drawn regular. One walk of the pages looks at them all;
// each row reports its own.
void TestStyleWarnings::boldCaptionsDrawnBold()
{
    QFETCH(int, row);
    const QList<BoldCaptions> &rows = boldCaptionRows();
    if (m_boldFaults.isEmpty()) {
        DDataManager::getInstance()->loadThemeConfig(0);
        PageTour tour;
        QVERIFY(tour.start());
        tour.walk([&](const QString &stop, QWidget *shown) {
            for (const BoldCaptions &r : rows) {
                if (stop == r.stop)
                    m_boldFaults.insert(r.row, notBold(r, shown));
            }
        });
        // Nothing reached still fills the table, so a later row does not walk again.
        m_boldFaults.insert(QString(), {});
    }
    QVERIFY2(m_boldFaults.contains(rows.at(row).row), qPrintable(rows.at(row).stop + " not reached"));
    const QStringList faults = m_boldFaults.value(rows.at(row).row);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

QTEST_MAIN(TestStyleWarnings)
#include "tst_stylewarnings.moc"

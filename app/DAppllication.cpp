/*
 * Runs the program's start-up inside the application object's constructor: it seeds the random
 * generator, sets the font, hooks the settings dialog's language switch to setLanguage, loads the
 * stored or system language (init), then shows the login widget (startLogin). A successful login
 * hands over to the main window, which then becomes the window a second instance raises. The
 * linguist is made on first use by getLinguist and deleted here with the login widget. The static
 * scale helpers only read the screen and write or read QT_SCALE_FACTOR.
 */
#include "app/DAppllication.h"

#include "config/iniSettingsFormat.h"
#include "config/startSettings.h"
#include "config/DDataManager.h"
#include "app/QtLinguist.h"
#include "braxoltInstallLayout.h"
#include "platform/windowsUtilities.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/homePage/DLoginWidget.h"
#include "ui/settings/DSettingsDia.h"

#include <QDateTime>
#include <QDir>
#include <QFont>
#include <QSettings>

#include <cmath>
#include <cstdlib>

DAppllication::DAppllication(const QString &id, int &argc, char **argv)
    : QtSingleApplication(id, argc, argv)
{
    // The low 32 bits of the millisecond clock seed qrand; the deprecation warning of qsrand is
    // silenced for this one call only.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qsrand(static_cast<uint>(QDateTime::currentMSecsSinceEpoch() & 0xFFFFFFFF));
    QT_WARNING_POP

    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    QApplication::setFont(font);

    // The settings dialog switches language through this hook; instance() is null when the running
    // application object is not a DAppllication, and the hook then reports failure.
    DSettingsDia::setLanguageLoader([](int index) {
        DAppllication *app = DAppllication::instance();
        return app && app->setLanguage(index);
    });
    // The translation is installed before the login widget is made, so the texts it builds are
    // looked up in the chosen language.
    init();
    startLogin();
}

DAppllication::~DAppllication()
{
    // The translator it installed removes itself from the application.
    delete linguist;
    // A top-level widget of ours, made before the main window.
    delete loginWidget;
}

DAppllication *DAppllication::instance()
{
    return qobject_cast<DAppllication *>(QCoreApplication::instance());
}

void DAppllication::init()
{
    setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
    setApplicationVersion(QStringLiteral(BRAXOLT_VERSION));
    setQuitOnLastWindowClosed(true);

    // The system's language stands unless UserConfig exists and its settings hold an index other
    // than -1.
    int language = getLinguist()->systemLanguage();

    const QString userConfigDir =
        DDataManager::appDataLocation() + QStringLiteral("/UserConfig");
    if (QDir(userConfigDir).exists()) {
        const QSettings settings(DDataManager::settingsFilePath(userConfigDir), iniSettingsFormat::format());
        const int stored = settings.value(QStringLiteral("Language/selectLanguageIndex"), -1).toInt();
        if (stored != -1)
            language = stored;
    }
    linguist->loadLanguage(language);
    // Written back, only when it differs, with the rest of what the start
    // writes: a start that changes nothing leaves the settings file alone,
    // a first start writes it once.
    startSettings::set(QStringLiteral("Language/selectLanguageIndex"), language);

    // Set after the reads above, which name their own format; it reaches only QSettings made later
    // without one.
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

void DAppllication::startLogin()
{
    loginWidget = new DLoginWidget(nullptr);
    setActivationWindow(loginWidget, true);
    // Direct: the slot runs inside the emit, before the login widget's own code after it goes on.
    connect(loginWidget, &DLoginWidget::sigLoginFinished, this, &DAppllication::onLoginFinished, Qt::DirectConnection);
    loginWidget->login();
}

void DAppllication::onLoginFinished(bool success)
{
    // A failed login leaves the login widget up and makes no main window.
    if (!success)
        return;
    loginWidget->fadeOutHide();

    mainWidget = new DMainWidget(nullptr, DMainWidget::DeviceStart::AfterFirstPaint);
    mainWidget->activateWindow();
    mainWidget->show();
    setActivationWindow(mainWidget, true);

    QSettings settings(DDataManager::settingsFilePath(DDataManager::getInstance()->getUserConfigDir()),
                       iniSettingsFormat::format());
    // The AutoUp test below looks for the text in all arguments joined by spaces, so --AutoUp
    // matches as well as AutoUp.
    const bool autoStart = settings.value(QStringLiteral("AutoStart/isAutoStart"), false).toBool();
    // Started hidden only where a tray icon can bring the window back.
    if (autoStart && arguments().join(QLatin1Char(' ')).contains(QStringLiteral("AutoUp")) && mainWidget->hasTray())
        mainWidget->hide();
}

QtLinguist *DAppllication::getLinguist()
{
    if (!linguist)
        linguist = new QtLinguist();
    return linguist;
}

bool DAppllication::setLanguage(int languageIndex)
{
    return getLinguist()->loadLanguage(languageIndex);
}

bool DAppllication::loadTranslationFile(const QString &path)
{
    return getLinguist()->loadFile(path);
}

void DAppllication::exitApp(int code)
{
    if (mainWidget)
        mainWidget->hide();
    if (loginWidget)
        loginWidget->hide();
    // The windows are hidden first; exit() then ends the event loop, which returns code.
    exit(code);
}

bool DAppllication::applyHighResolutionScale()
{
    return applyHighResolutionScale(screenResolution(), screenDpi());
}

bool DAppllication::applyHighResolutionScale(const QSize &resolution, float dpi)
{
    // Only screens of at least 1920x1080 at 96 DPI or less are scaled; otherwise it returns false
    // and leaves the variable as it was.
    if (dpi > 96.0f || resolution.width() < 1920 || resolution.height() < 1080)
        return false;
    const qint64 area = qint64(resolution.width()) * resolution.height();
    // Tenths of the screen's area over 1920x1080, rounded down by the integer division: 2560x1440
    // gives 36864000 / 2073600 = 17, so 1.7; 1920x1080 gives 1.0; 3840x2160 gives 4.0.
    const double factor = std::floor(double(area * 10 / 2073600)) / 10.0;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 6));
    return true;
}

double DAppllication::scaleFactorFromEnvironment()
{
    bool ok = false;
    const double v = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    // Unset, unreadable, zero or negative values all give 1.0.
    return ok && v > 0 ? v : 1.0;
}

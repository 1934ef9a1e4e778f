/*
 * Builds a run environment: the desktop folders point into one temporary home, a macro file is
 * planted, and an emulated HID backend with a keyboard and a mouse sits under the real main
 * window. Every action and arranged step passes through ActionWrites, which watches the user
 * config folder, the desktop config and the outside folder, and names each file by shortName.
 * Showing a device page runs as an arranged step and is confirmed by the serial appearing in the
 * page's profile path. found collects whatever was missing, and faults lists those lines ahead of
 * the write faults.
 */
#include "storewrites/storeWriteBench.h"

#include "config/DDataManager.h"
#include "device/HidBackend.h"
#include "platform/FakeLowLevelInputSource.h"
#include "tests/emulator/HidEmuDevice.h"
#include "tests/emulator/HidEmuDeviceNotifier.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/homePage/DHomePage.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>

namespace {

// A macro of two events, "Jump", for the keys that play one.
void writeMacroFile(const QString &folder)
{
    // The folder is made first because the user config folder was just removed. If the open fails,
    // no macro file is written and nothing is reported.
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/zandroMacro.xml"));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Parameters profileIndex=\"1\">\n"
               "    <macro index=\"7\" name=\"Jump\">\n"
               "        <item mark=\"0123456789abcdef\" delay=\"20\" type=\"key\" keyCode=\"4\" codeName=\"A\" "
               "operateExplain=\"down\" />\n"
               "        <item mark=\"0123456789abcdef\" delay=\"20\" type=\"key\" keyCode=\"4\" codeName=\"A\" "
               "operateExplain=\"up\" />\n"
               "    </macro>\n</Parameters>\n");
}

// One home for the process: the program's data folder is chosen once.
const QTemporaryDir &home()
{
    // Static, so every bench in the process shares one temporary folder; each constructor clears
    // the parts it uses.
    static QTemporaryDir folder;
    return folder;
}

FakeLowLevelInputSource *inputSource()
{
    // Key capture (macro recording) is fed by the bench, never by the desktop.
    static FakeLowLevelInputSource source;
    return &source;
}

} // namespace

StoreWriteBench::StoreWriteBench()
{
    // Each bench starts from an empty data folder and desktop configuration.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home().path() + "/data"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder()));
    // The desktop config is emptied and made again. The program's user config folder is then
    // emptied and holds only the macro file.
    QDir(configFolder()).removeRecursively();
    QDir().mkpath(configFolder());
    const QString userConfig = DDataManager::getInstance()->getUserConfigDir();
    QDir(userConfig).removeRecursively();
    writeMacroFile(userConfig);
    // Backend and input source are installed before the window is built, so the window sees the
    // emulated devices and the fake hooks from its start.
    HidBackend::setInstance(&m_backend);
    LowLevelInputSource::setCurrent(inputSource());
    m_keyboard = m_backend.addDevice(HidEmuFirmware::Keyboard, QStringLiteral("VR43RGB"));
    m_keyboard->setSerial("S1t2O3r4E5w6R7i8T9e0S1k2E3y4B5o6");
    m_mouse = m_backend.addDevice(HidEmuFirmware::Mouse, QStringLiteral("MQ70"));
    m_mouse->setSerial("S1t2O3r4E5w6R7i8T9e0S1m2O3u4S5e6");
    DMainWidget::useDeviceNotifier(new HidEmuDeviceNotifier(&m_backend));
    m_window = std::make_unique<DMainWidget>();
    m_window->show();
    QElapsedTimer clock;
    clock.start();
    // Waits up to 15 s, in 50 ms turns, for the page to list both devices, then gives it 300 ms
    // more. If they never appear, ready reports it rather than the constructor.
    while (clock.elapsed() < 15000 && page().getDeviceItems().size() < 2)
        settle(50);
    settle(300);
    // The watch starts only after start-up, so the window's first writes are counted against no
    // row.
    m_writes = std::make_unique<ActionWrites>(roots(), [this](const QString &path) { return shortName(path); });
}

StoreWriteBench::~StoreWriteBench()
{
    // The window goes first, while the backend and input source are still installed; the order
    // reverses the constructor's.
    m_window.reset();
    LowLevelInputSource::setCurrent(nullptr);
    HidBackend::setInstance(nullptr);
}

// why must point to a string; it is written only when false is returned.
bool StoreWriteBench::ready(QString *why) const
{
    if (!m_writes || !m_writes->isValid()) {
        *why = QStringLiteral("no file watch");
        return false;
    }
    if (!m_window || m_window->devicePage()->getDeviceItems().size() < 2) {
        *why = QStringLiteral("the emulated keyboard and mouse are not listed");
        return false;
    }
    return true;
}

DDevicePage &StoreWriteBench::page()
{
    return *m_window->devicePage();
}

FakeLowLevelInputSource &StoreWriteBench::input()
{
    return *inputSource();
}

DMacroPage &StoreWriteBench::macroPage()
{
    return *m_window->macroPage();
}

QString StoreWriteBench::dataFolder() const
{
    return DDataManager::getInstance()->getAppDataDir();
}

QString StoreWriteBench::configFolder()
{
    return home().path() + QStringLiteral("/config");
}

QStringList StoreWriteBench::roots() const
{
    // The store files and settings, the desktop's configuration (the
    // autostart entry) and the folder of exports and imports. The day's log
    // is no file of the user's settings and is left out.
    return {DDataManager::getInstance()->getUserConfigDir(), configFolder(), m_outside.path()};
}

bool StoreWriteBench::showKeyboard()
{
    return showDevice(m_keyboard);
}

bool StoreWriteBench::showMouse()
{
    return showDevice(m_mouse);
}

bool StoreWriteBench::showDevice(HidEmuDevice *device)
{
    // The page counts as loaded once its profile file path contains the device's serial.
    const QString serial = QString::fromLatin1(device->serial());
    // A step of its own: what the load writes is no user action's.
    m_writes->arrange(QStringLiteral("device page of ") + device->model() + QStringLiteral(" shown"), [&] {
        emit m_window->homePage()->sigHomePage(HidEmuBackend::pathOf(device));
        QElapsedTimer clock;
        clock.start();
        // Polls for up to 10 s in 20 ms turns, then waits 400 ms so the rest of the load lands
        // inside the step.
        while (clock.elapsed() < 10000 && !page().getProfileFilePath().contains(serial))
            settle(20);
        settle(400);
    });
    // Checked again after the step, so a page that never loaded is recorded.
    return found(page().getProfileFilePath().contains(serial), QStringLiteral("the device page of ") + serial);
}

bool StoreWriteBench::found(bool present, const QString &what)
{
    if (!present)
        m_notFound << what;
    return present;
}

// Roots are tried in order: desktop config, outside folder, then the data folder. For example, a
// data path "UserConfig/A/B/c.xml" splits into 4 parts and becomes "A/c.xml". A path under none of
// these roots is returned whole.
QString StoreWriteBench::shortName(const QString &path) const
{
    const QString config = configFolder() + QLatin1Char('/');
    if (path.startsWith(config))
        return QStringLiteral("~config/") + path.mid(config.size());
    const QString outside = m_outside.path() + QLatin1Char('/');
    if (path.startsWith(outside))
        return QStringLiteral("outside/") + path.mid(outside.size());
    const QString data = dataFolder() + QLatin1Char('/');
    QString name = path.startsWith(data) ? path.mid(data.size()) : path;
    // One device folder per model and serial: the model is enough here.
    const QStringList parts = name.split(QLatin1Char('/'));
    if (parts.size() == 4 && parts.at(0) == QLatin1String("UserConfig"))
        return parts.at(1) + QLatin1Char('/') + parts.at(3);
    return name;
}

void StoreWriteBench::measure(const QString &action, const std::function<void()> &act, Expect expect, int settleMs)
{
    m_writes->measure(action, act, expect, settleMs);
}

void StoreWriteBench::arrange(const QString &step, const std::function<void()> &change)
{
    m_writes->arrange(step, change);
}

const QList<StoreWriteRow> &StoreWriteBench::rows()
{
    return m_writes->rows();
}

QStringList StoreWriteBench::faults()
{
    QStringList lines;
    // Missing items come first, one line each, ahead of ActionWrites' own faults.
    for (const QString &what : qAsConst(m_notFound))
        lines << QStringLiteral("%1 not found: the actions that need it were not made").arg(what);
    return lines + m_writes->faults();
}

void StoreWriteBench::printTable(std::FILE *out)
{
    m_writes->printTable(out);
}

void StoreWriteBench::click(QWidget *area, const char *name)
{
    if (!area)
        return;
    // The first button of that name among all of area's descendants is clicked.
    if (auto *button = area->findChild<QAbstractButton *>(QString::fromLatin1(name)))
        button->click();
}

void StoreWriteBench::press(QWidget *widget)
{
    if (!widget)
        return;
    // The press lands at (2,2) in the widget's own coordinates and is sent directly; no release
    // follows.
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void StoreWriteBench::settle(int ms)
{
    ActionWrites::settle(ms);
}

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
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QSet>

#include <algorithm>

namespace {

// A macro of two events, "Jump", for the keys that play one.
void writeMacroFile(const QString &folder)
{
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
    QDir(configFolder()).removeRecursively();
    QDir().mkpath(configFolder());
    const QString userConfig = DDataManager::getInstance()->getUserConfigDir();
    QDir(userConfig).removeRecursively();
    writeMacroFile(userConfig);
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
    while (clock.elapsed() < 15000 && page().getDeviceItems().size() < 2)
        settle(50);
    settle(300);
    m_counter = std::make_unique<FileWriteCounter>(roots());
}

StoreWriteBench::~StoreWriteBench()
{
    m_window.reset();
    LowLevelInputSource::setCurrent(nullptr);
    HidBackend::setInstance(nullptr);
}

bool StoreWriteBench::ready(QString *why) const
{
    if (!m_counter || !m_counter->isValid()) {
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
    closeAction();
    const QString path = HidEmuBackend::pathOf(device);
    emit m_window->homePage()->sigHomePage(path);
    const QString serial = QString::fromLatin1(device->serial());
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000 && !page().getProfileFilePath().contains(serial))
        settle(20);
    settle(400);
    // What the load itself wrote is no user action's.
    m_counter->take();
    return found(page().getProfileFilePath().contains(serial), QStringLiteral("the device page of ") + serial);
}

bool StoreWriteBench::found(bool present, const QString &what)
{
    if (!present)
        m_notFound << what;
    return present;
}

QMap<QString, QByteArray> StoreWriteBench::snapshot() const
{
    QMap<QString, QByteArray> files;
    for (const QString &root : roots()) {
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = QDir::cleanPath(it.next());
            if (FileWriteCounter::isScratchName(QFileInfo(path).fileName()))
                continue;
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                files.insert(path, file.readAll());
        }
    }
    return files;
}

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
    if (m_open) {
        closeAction();
    } else {
        // What came since the start or a device's load is no action's.
        waitForQuiet();
        m_counter->take();
    }
    m_open = OpenAction{action, expect == Changes, snapshot()};
    act();
    settle(settleMs);
}

void StoreWriteBench::arrange(const std::function<void()> &change)
{
    closeAction();
    change();
    waitForQuiet();
    m_counter->take();
}

void StoreWriteBench::waitForQuiet()
{
    // A quiet spell of kQuietMs without a write, however long the writes
    // go on (up to kLongestMs).
    constexpr int kQuietMs = 200;
    constexpr int kLongestMs = 5000;
    QElapsedTimer quiet;
    QElapsedTimer waited;
    quiet.start();
    waited.start();
    qint64 seen = m_counter->seen();
    while (quiet.elapsed() < kQuietMs && waited.elapsed() < kLongestMs) {
        settle(20);
        const qint64 now = m_counter->seen();
        if (now != seen) {
            seen = now;
            quiet.restart();
        }
    }
}

void StoreWriteBench::closeAction()
{
    if (!m_open)
        return;
    // What comes before the writes stop is the action's.
    waitForQuiet();
    const QMap<QString, int> writes = m_counter->take();
    const QMap<QString, QByteArray> after = snapshot();
    const OpenAction open = *m_open;
    m_open.reset();
    const QMap<QString, QByteArray> &before = open.before;

    QStringList files = writes.keys();
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key()) != it.value() || !before.contains(it.key()))
            files << it.key();
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            files << it.key();
    }
    files.removeDuplicates();
    std::sort(files.begin(), files.end());
    if (files.isEmpty())
        m_rows.append({open.action, open.expectChange, QString(), 0, false});
    for (const QString &file : files) {
        const bool changed = before.value(file) != after.value(file) || before.contains(file) != after.contains(file);
        m_rows.append({open.action, open.expectChange, shortName(file), FileWriteCounter::of(writes, file), changed});
    }
}

const QList<StoreWriteRow> &StoreWriteBench::rows()
{
    closeAction();
    return m_rows;
}

QStringList StoreWriteBench::faults()
{
    closeAction();
    QStringList lines;
    for (const QString &what : qAsConst(m_notFound))
        lines << QStringLiteral("%1 not found: the actions that need it were not made").arg(what);
    QSet<QString> changing;
    for (const StoreWriteRow &row : m_rows) {
        if (row.changed)
            changing.insert(row.action);
    }
    for (const StoreWriteRow &row : m_rows) {
        if (row.expectChange && !changing.contains(row.action)) {
            lines << QStringLiteral("%1: changed no file").arg(row.action);
            changing.insert(row.action);
        }
        // The file changed, so something wrote it: the counter missed it.
        if (row.changed && row.writes == 0)
            lines << QStringLiteral("%1: %2 changed, but the counter saw no write of it").arg(row.action, row.file);
        if (row.writes > 1 || (row.writes > 0 && !row.changed))
            lines << QStringLiteral("%1: %2 written %3 times%4")
                         .arg(row.action, row.file)
                         .arg(row.writes)
                         .arg(row.changed ? QString() : QStringLiteral(" with nothing changed"));
    }
    return lines;
}

void StoreWriteBench::printTable(std::FILE *out)
{
    closeAction();
    std::fprintf(out, "%-40s %-44s %6s  %s\n", "action", "file", "writes", "changed");
    QString last;
    for (const StoreWriteRow &row : m_rows) {
        const QString action = row.action == last ? QString() : row.action;
        last = row.action;
        if (row.file.isEmpty()) {
            std::fprintf(out, "%-40s %-44s %6d  %s\n", qPrintable(action), "(no file)", 0, "-");
            continue;
        }
        std::fprintf(out, "%-40s %-44s %6d  %s\n", qPrintable(action), qPrintable(row.file), row.writes,
            row.changed ? "yes" : "no");
    }
}

void StoreWriteBench::click(QWidget *area, const char *name)
{
    if (!area)
        return;
    if (auto *button = area->findChild<QAbstractButton *>(QString::fromLatin1(name)))
        button->click();
}

void StoreWriteBench::press(QWidget *widget)
{
    if (!widget)
        return;
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void StoreWriteBench::settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

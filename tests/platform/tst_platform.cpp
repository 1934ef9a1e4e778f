#include "platform/AtomicFileWriter.h"
#include "platform/AutoStartEntry.h"
#include "platform/BlockingFolder.h"
#include "platform/FolderMaker.h"
#include "platform/HeapTrim.h"
#include "platform/HomeFolder.h"
#include "platform/UdevDeviceNotifier.h"
#include "autoStartEntryText.h"
#include "fileWriteWatch.h"
#include "ownerPermissions.h"
#include "scopedEnvironment.h"
#include "testFile.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sched.h>
#include <thread>
#include <vector>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// umask calls made through the C library, this test's own definition in
// place of the library's, counted while a test says a write is under way:
// a writer that reads or sets the umask, however briefly, is seen at every
// write, whatever the timing of the threads and however many cores there are.
std::atomic<bool> g_countUmask{false};
std::atomic<int> g_umaskCalls{0};

} // namespace

extern "C" mode_t umask(mode_t mask) noexcept
{
    if (g_countUmask.load())
        ++g_umaskCalls;
    return mode_t(::syscall(SYS_umask, mask));
}

namespace {

// A link to g_linkTarget put in place of the folder g_swapPath once it is
// made (g_swapAt "made") or once it is looked at by name ("checked"): as
// whoever may write its parent can, between two steps that name it.
QByteArray g_swapPath;
QByteArray g_swapAt;
QByteArray g_linkTarget;

void swapForLink(const char *path, const char *step)
{
    if (g_swapPath.isEmpty() || g_swapPath != path || g_swapAt != step)
        return;
    g_swapPath.clear();
    ::renameat(AT_FDCWD, path, AT_FDCWD, (QByteArray(path) + ".made").constData());
    ::symlink(g_linkTarget.constData(), path);
}

} // namespace

extern "C" int mkdir(const char *path, mode_t mode) noexcept
{
    const int made = ::mkdirat(AT_FDCWD, path, mode);
    if (made == 0)
        swapForLink(path, "made");
    return made;
}

extern "C" int lstat(const char *path, struct stat *st) noexcept
{
    swapForLink(path, "checking");
    const int result = ::fstatat(AT_FDCWD, path, st, AT_SYMLINK_NOFOLLOW);
    swapForLink(path, "checked");
    return result;
}

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    void execLine_data();
    void execLine();
    void tryExecValue_data();
    void tryExecValue();
    void autoStartFile();
    void autoStartFileIsValid_data();
    void autoStartFileIsValid();
    void autoStartEntryStarts_data();
    void autoStartEntryStarts();
    void canonicalPath_data();
    void canonicalPath();
    void folderMaker_data();
    void folderMaker();
    void folderMakerModes_data();
    void folderMakerModes();
    void folderMakerFollowsNoLink_data();
    void folderMakerFollowsNoLink();
    void folderMakerWithoutProc_data();
    void folderMakerWithoutProc();
    void blockingFolder_data();
    void blockingFolder();
    void atomicWriteModes_data();
    void atomicWriteModes();
    void homeFolders_data();
    void homeFolders();
    void configAndDesktopFolders_data();
    void configAndDesktopFolders();
    void heapTrimReturnsFreedPages();
};

namespace {

mode_t modeOf(const QString &path)
{
    struct stat st{};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Creates files in a thread of its own until stopped and counts those
// whose mode is not the one expected. The umask belongs to the whole
// process: a writer that changes it, for however short a moment and
// however well it puts it back, gives that moment's mask to a file any
// other thread creates in it.
class FileCreatingThread
{
public:
    FileCreatingThread(const QString &folder, mode_t expected)
        : m_name(QFile::encodeName(folder) + "/made"), m_expected(expected), m_thread([this] { run(); })
    {
        while (m_created.load() == 0 && !m_failed.load())
            std::this_thread::yield();
    }
    ~FileCreatingThread() { stop(); }
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    int created() const { return m_created; }
    int wrong() const { return m_wrong; }
    mode_t firstWrongMode() const { return m_firstWrong; }
    bool failed() const { return m_failed; }

private:
    void run()
    {
        while (!m_stop.load()) {
            const int fd = ::open(m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            struct stat st{};
            if (fd < 0 || ::fstat(fd, &st) != 0) {
                m_failed = true;
                return;
            }
            ::close(fd);
            ::unlink(m_name.constData());
            if ((st.st_mode & 07777) != m_expected && m_wrong++ == 0)
                m_firstWrong = st.st_mode & 07777;
            ++m_created;
        }
    }

    const QByteArray m_name;
    const mode_t m_expected;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_failed{false};
    std::atomic<int> m_created{0};
    std::atomic<int> m_wrong{0};
    std::atomic<mode_t> m_firstWrong{0};
    std::thread m_thread; // last: it runs on the members above
};

} // namespace

void TestPlatform::execLine_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain") << "/usr/bin/braxolt" << "/usr/bin/braxolt --AutoUp";
    QTest::newRow("blank") << "/opt/my apps/braxolt" << "\"/opt/my apps/braxolt\" --AutoUp";
    QTest::newRow("dollar and quote") << "/opt/a$b\"c/braxolt"
                                      << "\"/opt/a\\\\$b\\\\\"c/braxolt\" --AutoUp";
    QTest::newRow("backslash") << "/opt/a\\b/braxolt" << "\"/opt/a\\\\\\\\b/braxolt\" --AutoUp";
    QTest::newRow("semicolon cannot start a command") << "/tmp/x;rm -rf ~" << "\"/tmp/x;rm -rf ~\" --AutoUp";
    QTest::newRow("percent") << "/opt/100%/braxolt" << "/opt/100%%/braxolt --AutoUp";
}

void TestPlatform::execLine()
{
    QFETCH(QString, program);
    QFETCH(QString, line);
    QCOMPARE(AutoStartEntry::execLine(program, {"--AutoUp"}), line);
}

// TryExec takes the path as a string value: no quoting, a single percent
// sign, and only the escapes every string value has.
void TestPlatform::tryExecValue_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "/usr/bin/braxolt" << "/usr/bin/braxolt";
    QTest::newRow("blank") << "/opt/my apps/braxolt" << "/opt/my apps/braxolt";
    QTest::newRow("dollar and quote") << "/opt/a$b\"c/braxolt" << "/opt/a$b\"c/braxolt";
    QTest::newRow("backslash") << "/opt/a\\b/braxolt" << "/opt/a\\\\b/braxolt";
    QTest::newRow("percent") << "/opt/100%/braxolt" << "/opt/100%/braxolt";
    QTest::newRow("line break, tab, return") << "/opt/a\nb\tc\rd/braxolt" << "/opt/a\\nb\\tc\\rd/braxolt";
}

void TestPlatform::tryExecValue()
{
    QFETCH(QString, program);
    QFETCH(QString, value);
    QCOMPARE(AutoStartEntry::tryExecValue(program), value);
}

void TestPlatform::autoStartFile()
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    AutoStartEntry entry("braxolt");
    QCOMPARE(entry.filePath(), config.path() + "/autostart/braxolt.desktop");
    QVERIFY(!entry.exists());
    QVERIFY(entry.write("/opt/my apps/braxolt", {"--AutoUp"}));
    QFile f(entry.filePath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("[Desktop Entry]\nType=Application\nName=braxolt\n"
                                     "Exec=\"/opt/my apps/braxolt\" --AutoUp\nTryExec=/opt/my apps/braxolt\n"
                                     "X-GNOME-Autostart-enabled=true\n"));
    // The same entry again is not written again; another one is.
    const QByteArray stamp = fileStamp(entry.filePath());
    QTest::qSleep(20);
    {
        FolderWriteWatch watch(config.path() + "/autostart");
        QVERIFY(watch.isValid());
        QVERIFY(entry.write("/opt/my apps/braxolt", {"--AutoUp"}));
        QCOMPARE(watch.written(), QStringList());
        QCOMPARE(fileStamp(entry.filePath()), stamp);
    }
    QVERIFY(entry.write("/opt/braxolt", {"--AutoUp"}));
    QVERIFY(fileStamp(entry.filePath()) != stamp);
    QVERIFY(entry.remove());
    QVERIFY(!entry.exists());
}

// Whatever the program's path, the entry is one the desktop reads: every
// value on its line, no escape a string value cannot have.
void TestPlatform::autoStartFileIsValid_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("plain") << "/usr/bin/braxolt";
    QTest::newRow("blank, dollar, quote, backslash") << "/opt/my apps/a$b\"c\\d/braxolt";
    QTest::newRow("percent") << "/opt/100%/braxolt";
    QTest::newRow("line break, tab, return") << "/opt/a\nb\tc\rd/braxolt";
}

void TestPlatform::autoStartFileIsValid()
{
    QFETCH(QString, program);
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    QVERIFY2(!validator.isEmpty(), "desktop-file-validate (desktop-file-utils) is needed");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    AutoStartEntry entry("braxolt");
    QVERIFY(entry.write(program, {"--AutoUp"}));
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(validator, {entry.filePath()});
    QVERIFY(validate.waitForFinished(20000));
    const QByteArray out = validate.readAll();
    QVERIFY2(validate.exitCode() == 0 && out.trimmed().isEmpty(), out.constData());
}

void TestPlatform::autoStartEntryStarts_data()
{
    // The entry the program writes for "program", with "line" put in (in
    // place of the line of its key, or at the end); "<sh>" stands for the
    // shell's path on PATH.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("starts");
    QTest::newRow("as written") << "/usr/bin/braxolt" << QByteArray() << true;
    QTest::newRow("as written, blank, dollar, quote, backslash")
        << "/opt/my apps/a$b\"c\\d/braxolt" << QByteArray() << true;
    QTest::newRow("as written, percent") << "/opt/100%/braxolt" << QByteArray() << true;
    QTest::newRow("as written, line break, tab, return") << "/opt/a\nb\tc\rd/braxolt" << QByteArray() << true;
    QTest::newRow("hidden") << "/usr/bin/braxolt" << QByteArray("Hidden=true") << false;
    QTest::newRow("hidden, as 1") << "/usr/bin/braxolt" << QByteArray("Hidden=1") << false;
    QTest::newRow("not hidden") << "/usr/bin/braxolt" << QByteArray("Hidden=false") << true;
    QTest::newRow("disabled") << "/usr/bin/braxolt" << QByteArray("X-GNOME-Autostart-enabled=false") << false;
    QTest::newRow("disabled, as 0") << "/usr/bin/braxolt" << QByteArray("X-GNOME-Autostart-enabled=0") << false;
    QTest::newRow("hidden in another group")
        << "/usr/bin/braxolt" << QByteArray("[Desktop Action quit]\nHidden=true") << true;
    QTest::newRow("Exec another program") << "/usr/bin/braxolt" << QByteArray("Exec=/usr/bin/other --AutoUp") << false;
    QTest::newRow("Exec the program with a longer name")
        << "/usr/bin/braxolt" << QByteArray("Exec=/usr/bin/braxolt2 --AutoUp") << false;
    QTest::newRow("Exec quoted, no arguments") << "/usr/bin/braxolt" << QByteArray("Exec=\"/usr/bin/braxolt\"") << true;
    QTest::newRow("Exec's quote unclosed")
        << "/opt/my apps/braxolt" << QByteArray("Exec=\"/opt/my apps/braxolt --AutoUp") << false;
    QTest::newRow("Exec empty") << "/usr/bin/braxolt" << QByteArray("Exec=") << false;
    QTest::newRow("Exec by name, found on PATH") << "<sh>" << QByteArray("Exec=sh --AutoUp") << true;
    QTest::newRow("TryExec another program") << "/usr/bin/braxolt" << QByteArray("TryExec=/usr/bin/other") << false;
    QTest::newRow("TryExec empty") << "/usr/bin/braxolt" << QByteArray("TryExec=") << false;
}

// Whether a desktop starts the program by the entry at login: what the
// settings dialog's box and the stored setting show.
void TestPlatform::autoStartEntryStarts()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, line);
    QFETCH(bool, starts);
    if (program == "<sh>")
        program = QStandardPaths::findExecutable("sh");
    QVERIFY(!program.isEmpty());
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    AutoStartEntry entry("braxolt");
    QVERIFY(!entry.starts(program));
    QVERIFY(entry.write(program, {"--AutoUp"}));
    if (!line.isEmpty())
        QVERIFY(writeWholeFile(entry.filePath(), withEntryLine(readWholeFile(entry.filePath()), line)));
    QCOMPARE(entry.starts(program), starts);
}

void TestPlatform::canonicalPath_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QByteArray>("devPath");
    QTest::addColumn<QString>("path");
    QTest::newRow("USB interface 2")
        << "/dev/hidraw3"
        << QByteArray("/devices/pci0000:00/0000:00:14.0/usb1/1-4/1-4:1.2/0003:0416:B23C.0007/hidraw/hidraw3")
        << "/dev/hidraw3#vid_0416&pid_B23C&mi_02";
    QTest::newRow("lower-case ids, interface 0")
        << "/dev/hidraw0"
        << QByteArray("/devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1.3/1-1.3:1.0/0003:0c45:6565.0001/hidraw/hidraw0")
        << "/dev/hidraw0#vid_0C45&pid_6565&mi_00";
    QTest::newRow("not under USB") << "/dev/hidraw1"
                                   << QByteArray("/devices/virtual/misc/uhid/0003:1234:5678.0002/hidraw/hidraw1")
                                   << "/dev/hidraw1#vid_1234&pid_5678";
    QTest::newRow("USB interface 10, written as the enumeration writes it")
        << "/dev/hidraw4"
        << QByteArray("/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.10/0003:0416:B23C.0009/hidraw/hidraw4")
        << "/dev/hidraw4#vid_0416&pid_B23C&mi_0A";
    QTest::newRow("no HID name") << "/dev/hidraw2" << QByteArray("/devices/virtual/hidraw/hidraw2") << "";
    QTest::newRow("no node") << "" << QByteArray("/devices/x/1-1:1.2/0003:0416:B23C.0007/hidraw/hidraw3") << "";
}

void TestPlatform::canonicalPath()
{
    QFETCH(QString, node);
    QFETCH(QByteArray, devPath);
    QFETCH(QString, path);
    QCOMPARE(UdevDeviceNotifier::canonicalPath(node, devPath), path);
}

void TestPlatform::folderMaker_data()
{
    // Below a test folder: what is there ("file" a file, "read-only" a
    // folder its owner cannot write) and the folder asked for.
    QTest::addColumn<QString>("there");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("error"); // 0: the folder is there after
    QTest::newRow("there already") << "" << "" << 0;
    QTest::newRow("three folders missing") << "" << "a/b/c" << 0;
    QTest::newRow("a file in its place") << "file" << "file" << ENOTDIR;
    QTest::newRow("a file on the way") << "file" << "file/b/c" << ENOTDIR;
    QTest::newRow("in a read-only folder") << "read-only" << "read-only/b" << EACCES;
    // The first folder that cannot be made says why, not the missing
    // parents of those below it.
    QTest::newRow("below a read-only folder") << "read-only" << "read-only/b/c/d" << EACCES;
}

void TestPlatform::folderMaker()
{
    QFETCH(QString, there);
    QFETCH(QString, folder);
    QFETCH(int, error);
    QTemporaryDir dir;
    const QString thing = dir.filePath(there);
    if (there == "file")
        QVERIFY(writeWholeFile(thing, "a file\n"));
    if (there == "read-only") {
        QVERIFY(QDir().mkdir(thing));
        QCOMPARE(::chmod(QFile::encodeName(thing).constData(), 0500), 0);
    }
    auto writable = qScopeGuard([&] { ::chmod(QFile::encodeName(thing).constData(), 0700); });
    const QString path = dir.filePath(folder);
    OwnerPermissions asItsOwner;
    QCOMPARE(FolderMaker::make(path), error ? QString::fromLocal8Bit(std::strerror(error)) : QString());
    QCOMPARE(QFileInfo(path).isDir(), error == 0);
}

void TestPlatform::folderMakerModes_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("mode"); // of each folder made
    QTest::newRow("usual umask") << 022 << 0755;
    QTest::newRow("group umask") << 002 << 0775;
    QTest::newRow("private umask") << 077 << 0700;
    // Each would leave a folder its owner cannot write, or look through.
    QTest::newRow("the owner's write bit taken") << 0277 << 0700;
    QTest::newRow("every write bit taken") << 0222 << 0755;
    QTest::newRow("the owner's every bit taken") << 0700 << 0777;
    QTest::newRow("every bit taken") << 0777 << 0700;
}

// Whatever the umask, a folder made can be written and looked through by
// its owner, and the group's and others' bits are what the umask leaves;
// a folder of the user's on the way keeps its mode; the umask is never
// read (a read sets it for a moment, for every thread).
void TestPlatform::folderMakerModes()
{
    QFETCH(int, mask);
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString users = dir.filePath("users");
    QVERIFY(QDir().mkdir(users));
    // Its owner may write it and look through it, but not list it.
    QCOMPARE(::chmod(QFile::encodeName(users).constData(), 0350), 0);
    // Held to the owner's bits: a folder made without its owner's read bit
    // cannot be opened for reading.
    OwnerPermissions asItsOwner;
    const mode_t before = ::umask(mode_t(mask));
    g_umaskCalls = 0;
    g_countUmask = true;
    const QString made = FolderMaker::make(users + "/made/below");
    g_countUmask = false;
    ::umask(before);
    QCOMPARE(made, QString());
    QCOMPARE(g_umaskCalls.load(), 0);
    QCOMPARE(modeOf(users), mode_t(0350));
    QCOMPARE(modeOf(users + "/made"), mode_t(mode));
    QCOMPARE(modeOf(users + "/made/below"), mode_t(mode));
}

void TestPlatform::folderMakerFollowsNoLink_data()
{
    QTest::addColumn<QByteArray>("swapAt");
    QTest::newRow("a link in its place once it is made") << QByteArray("made");
    QTest::newRow("a link in its place once it is looked at") << QByteArray("checked");
}

// The owner's bits go back on the folder just made, never on what a link
// put in its place leads to: another folder of the user's keeps its mode.
void TestPlatform::folderMakerFollowsNoLink()
{
    QFETCH(QByteArray, swapAt);
    QTemporaryDir dir;
    const QString other = dir.filePath("other");
    QVERIFY(QDir().mkdir(other));
    QCOMPARE(::chmod(QFile::encodeName(other).constData(), 0500), 0);
    const QByteArray made = QFile::encodeName(dir.filePath("made"));
    g_swapPath = made;
    g_swapAt = swapAt;
    g_linkTarget = QFile::encodeName(other);
    const mode_t before = ::umask(0277);
    const int error = FolderMaker::makeOne(made.constData());
    ::umask(before);
    g_swapPath.clear();
    QCOMPARE(error, 0);
    QCOMPARE(modeOf(other), mode_t(0500));
    ::chmod(QFile::encodeName(other).constData(), 0700);
}

void TestPlatform::folderMakerWithoutProc_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("mode");        // of the folder made
    QTest::addColumn<QByteArray>("swapAt"); // a link in its place then, if given
    QTest::addColumn<QByteArray>("proc");   // what stands for /proc: the options of an empty one
    // Each takes the owner's read bit: the folder opens only as a place.
    QTest::newRow("the owner's read bit taken") << 0577 << 0700 << QByteArray() << QByteArray();
    QTest::newRow("the owner's every bit taken") << 0700 << 0777 << QByteArray() << QByteArray();
    QTest::newRow("every bit taken") << 0777 << 0700 << QByteArray() << QByteArray();
    QTest::newRow("a link in its place before it is looked at")
        << 0577 << -1 << QByteArray("checking") << QByteArray();
    QTest::newRow("a /proc that cannot be looked through") << 0577 << 0700 << QByteArray() << QByteArray("mode=0600");
}

// Without /proc mounted (a container, a chroot) a folder made under a umask
// that takes the owner's read bit still ends with the owner's bits, and
// what a link put in its place leads to keeps its mode. In a child of its
// own, in a mount namespace of its own with an empty /proc.
void TestPlatform::folderMakerWithoutProc()
{
    QFETCH(int, mask);
    QFETCH(int, mode);
    QFETCH(QByteArray, swapAt);
    QFETCH(QByteArray, proc);
    QTemporaryDir dir;
    const QString other = dir.filePath("other");
    QVERIFY(QDir().mkdir(other));
    QCOMPARE(::chmod(QFile::encodeName(other).constData(), 0500), 0);
    auto writable = qScopeGuard([&] { ::chmod(QFile::encodeName(other).constData(), 0700); });
    const QByteArray made = QFile::encodeName(dir.filePath("made"));
    g_swapPath = swapAt.isEmpty() ? QByteArray() : made;
    g_swapAt = swapAt;
    g_linkTarget = QFile::encodeName(other);
    enum { kNoNamespace = 250, kProcThere };
    const pid_t child = ::fork();
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("none", "/proc", "tmpfs", 0, proc.constData()) != 0)
            ::_exit(kNoNamespace);
        OwnerPermissions asItsOwner;
        if (::access("/proc/self/fd", F_OK) == 0)
            ::_exit(kProcThere);
        ::umask(mode_t(mask));
        ::_exit(FolderMaker::makeOne(made.constData()));
    }
    g_swapPath.clear();
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    if (WEXITSTATUS(status) == kNoNamespace)
        QSKIP("no mount namespace of its own here");
    QVERIFY(WEXITSTATUS(status) != kProcThere);
    QCOMPARE(QString::fromLocal8Bit(std::strerror(WEXITSTATUS(status))), QString::fromLocal8Bit(std::strerror(0)));
    QCOMPARE(modeOf(other), mode_t(0500));
    if (mode >= 0)
        QCOMPARE(modeOf(dir.filePath("made")), mode_t(mode));
}

void TestPlatform::blockingFolder_data()
{
    // Below a test folder: the folders there ("path:mode") or a file
    // ("path:file"), the folder asked of, and the one that blocks ("" for
    // none).
    QTest::addColumn<QStringList>("there");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("blocking");
    QTest::newRow("nothing refuses") << QStringList{"a:0700"} << "a/b/c" << "";
    QTest::newRow("the folder read-only") << QStringList{"a:0500"} << "a" << "a";
    QTest::newRow("the folder missing, the one above read-only") << QStringList{"a:0500"} << "a/b/c" << "a";
    QTest::newRow("the folder there, one above read-only") << QStringList{"a:0500", "a/b:0700"} << "a/b" << "";
    QTest::newRow("one above that cannot be looked through")
        << QStringList{"a:0600", "a/b:0700"} << "a/b/c" << "a";
    QTest::newRow("the higher of two that cannot be looked through")
        << QStringList{"a:0600", "a/b:0600"} << "a/b" << "a";
    QTest::newRow("a file on the way") << QStringList{"a:0700", "a/f:file"} << "a/f/c" << "";
}

// The folder the user has to set right: the first one that cannot be
// looked through, else the deepest one there when it cannot be written.
void TestPlatform::blockingFolder()
{
    QFETCH(QStringList, there);
    QFETCH(QString, folder);
    QFETCH(QString, blocking);
    QTemporaryDir dir;
    for (const QString &entry : there) {
        const QString path = dir.filePath(entry.section(':', 0, 0));
        QVERIFY(entry.endsWith(":file") ? writeWholeFile(path, "a file\n") : QDir().mkdir(path));
    }
    // The modes last, the deepest first, for the folders to be made in.
    for (int i = there.size() - 1; i >= 0; --i) {
        if (!there.at(i).endsWith(":file")) {
            const QByteArray path = QFile::encodeName(dir.filePath(there.at(i).section(':', 0, 0)));
            QCOMPARE(::chmod(path.constData(), mode_t(there.at(i).section(':', 1).toInt(nullptr, 8))), 0);
        }
    }
    auto writable = qScopeGuard([&] {
        for (const QString &entry : there)
            ::chmod(QFile::encodeName(dir.filePath(entry.section(':', 0, 0))).constData(), 0700);
    });
    OwnerPermissions asItsOwner;
    QCOMPARE(BlockingFolder::of(dir.filePath(folder)), blocking.isEmpty() ? QString() : dir.filePath(blocking));
}

void TestPlatform::atomicWriteModes_data()
{
    QTest::addColumn<int>("existing"); // the old file's mode; -1: no old file
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("mode");
    QTest::newRow("new file, usual umask") << -1 << 022 << 0644;
    QTest::newRow("new file, private umask") << -1 << 077 << 0600;
    QTest::newRow("new file, group umask") << -1 << 002 << 0664;
    QTest::newRow("old file keeps its mode") << 0640 << 022 << 0640;
    QTest::newRow("old file, mode the umask would take") << 0666 << 077 << 0666;
    QTest::newRow("old file, read-only for its owner") << 0444 << 022 << 0444;
}

void TestPlatform::atomicWriteModes()
{
    QFETCH(int, existing);
    QFETCH(int, mask);
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath("ZandroConfig.ini");
    if (existing >= 0) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(existing)), 0);
    }
    QTemporaryDir othersFolder;
    const mode_t before = ::umask(mode_t(mask));
    QString error;
    bool written = true;
    FileCreatingThread others(othersFolder.path(), 0666 & ~mode_t(mask));
    // The writer never calls umask: the umask is the whole process's, and
    // even a read of it sets it for a moment. The other thread shows what
    // that moment does, when its timing lets it: one of its files with
    // that moment's mode.
    g_umaskCalls = 0;
    g_countUmask = true;
    for (int i = 0; i < 100 && written; ++i)
        written = AtomicFileWriter::write(path, "new", &error);
    g_countUmask = false;
    others.stop();
    // And it leaves the umask as it found it.
    const mode_t after = ::umask(before);
    QVERIFY2(written, qPrintable(error));
    QVERIFY2(g_umaskCalls == 0,
             qPrintable(QStringLiteral("umask called %1 times in 100 writes: for that moment every file another "
                                       "thread creates gets the writer's mask").arg(g_umaskCalls.load())));
    QCOMPARE(int(after), mask);
    QVERIFY(!others.failed());
    QVERIFY2(others.wrong() == 0, qPrintable(QStringLiteral("%1 of %2 files made by another thread during the writes "
                                                            "got another mode than %3, the first %4")
                                                 .arg(others.wrong())
                                                 .arg(others.created())
                                                 .arg(0666 & ~mask, 4, 8, QLatin1Char('0'))
                                                 .arg(others.firstWrongMode(), 4, 8, QLatin1Char('0'))));
    QCOMPARE(int(modeOf(path)), mode);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("new"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList({"ZandroConfig.ini"}));
}

void TestPlatform::homeFolders_data()
{
    // "<passwd>" stands for the home the password database gives the user;
    // a null text for an unset variable.
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("dataHome");
    QTest::addColumn<QString>("expectedHome");
    QTest::addColumn<QString>("expectedDataHome");
    QTest::newRow("both set") << QByteArray("/home/u") << QByteArray("/data/u") << "/home/u" << "/data/u";
    QTest::newRow("no data home") << QByteArray("/home/u") << QByteArray() << "/home/u" << "/home/u/.local/share";
    QTest::newRow("empty data home") << QByteArray("/home/u") << QByteArray("") << "/home/u"
                                     << "/home/u/.local/share";
    QTest::newRow("relative data home is ignored") << QByteArray("/home/u") << QByteArray("data")
                                                   << "/home/u" << "/home/u/.local/share";
    QTest::newRow("dot data home is ignored") << QByteArray("/home/u") << QByteArray("./data") << "/home/u"
                                              << "/home/u/.local/share";
    QTest::newRow("HOME unset") << QByteArray() << QByteArray() << "<passwd>" << "<passwd>/.local/share";
    QTest::newRow("HOME empty") << QByteArray("") << QByteArray() << "<passwd>" << "<passwd>/.local/share";
    QTest::newRow("HOME relative") << QByteArray("home/u") << QByteArray() << "<passwd>"
                                   << "<passwd>/.local/share";
    QTest::newRow("HOME unset, relative data home") << QByteArray() << QByteArray("rel/data") << "<passwd>"
                                                    << "<passwd>/.local/share";
    QTest::newRow("HOME unset, absolute data home") << QByteArray() << QByteArray("/data/u") << "<passwd>"
                                                    << "/data/u";
    QTest::newRow("trailing slash") << QByteArray("/home/u/") << QByteArray() << "/home/u"
                                    << "/home/u/.local/share";
}

void TestPlatform::homeFolders()
{
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, dataHome);
    QFETCH(QString, expectedHome);
    QFETCH(QString, expectedDataHome);
    const passwd *user = ::getpwuid(::getuid());
    QVERIFY(user && user->pw_dir && user->pw_dir[0] == '/');
    const QString passwdHome = QDir::cleanPath(QFile::decodeName(user->pw_dir));
    expectedHome.replace("<passwd>", passwdHome);
    expectedDataHome.replace("<passwd>", passwdHome);
    expectedDataHome = QDir::cleanPath(expectedDataHome);

    ScopedEnvironment homeVariable("HOME", home);
    ScopedEnvironment dataVariable("XDG_DATA_HOME", dataHome);
    QCOMPARE(HomeFolder::home(), expectedHome);
    QCOMPARE(HomeFolder::dataHome(), expectedDataHome);
}

void TestPlatform::configAndDesktopFolders_data()
{
    // "<passwd>" stands for the home the password database gives the user,
    // "<tmp>" for a folder of the test; a null text for an unset variable
    // or no "user-dirs.dirs". Where the environment is sane the folders are
    // the ones Qt gives.
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("configHome");
    QTest::addColumn<QByteArray>("userDirs");
    QTest::addColumn<QString>("expectedConfigHome");
    QTest::addColumn<QString>("expectedDesktop");
    QTest::addColumn<bool>("asQt");
    QTest::newRow("absolute config home") << QByteArray("/home/u") << QByteArray("<tmp>/cfg") << QByteArray()
                                          << "<tmp>/cfg" << "/home/u/Desktop" << true;
    QTest::newRow("no config home") << QByteArray("/home/u") << QByteArray() << QByteArray() << "/home/u/.config"
                                    << "/home/u/Desktop" << true;
    QTest::newRow("relative config home is ignored") << QByteArray("/home/u") << QByteArray("cfg") << QByteArray()
                                                     << "/home/u/.config" << "/home/u/Desktop" << false;
    QTest::newRow("dot config home is ignored") << QByteArray("/home/u") << QByteArray("./cfg") << QByteArray()
                                                << "/home/u/.config" << "/home/u/Desktop" << false;
    QTest::newRow("HOME unset") << QByteArray() << QByteArray() << QByteArray() << "<passwd>/.config"
                                << "<passwd>/Desktop" << false;
    QTest::newRow("HOME relative, config home relative") << QByteArray("home/u") << QByteArray("cfg") << QByteArray()
                                                         << "<passwd>/.config" << "<passwd>/Desktop" << false;
    QTest::newRow("HOME unset, absolute config home") << QByteArray() << QByteArray("<tmp>/cfg") << QByteArray()
                                                      << "<tmp>/cfg" << "<passwd>/Desktop" << false;
    QTest::newRow("desktop named below $HOME") << QByteArray("<tmp>") << QByteArray()
                                               << QByteArray("XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n")
                                               << "<tmp>/.config" << "<tmp>/Schreibtisch" << true;
    QTest::newRow("desktop named absolute") << QByteArray("<tmp>") << QByteArray("<tmp>/cfg")
                                            << QByteArray("XDG_DESKTOP_DIR=\"/srv/desk/\"\n") << "<tmp>/cfg"
                                            << "/srv/desk" << true;
    QTest::newRow("desktop is the home") << QByteArray("<tmp>") << QByteArray()
                                         << QByteArray("XDG_DESKTOP_DIR=\"$HOME/\"\n") << "<tmp>/.config" << "<tmp>"
                                         << true;
    QTest::newRow("among comments and other folders")
        << QByteArray("<tmp>") << QByteArray()
        << QByteArray("# written by xdg-user-dirs-update\nXDG_DOWNLOAD_DIR=\"$HOME/dl\"\nXDG_DESKTOP_DIR=\"$HOME/D\"\n"
                      "XDG_MUSIC_DIR=\"$HOME/m\"\n")
        << "<tmp>/.config" << "<tmp>/D" << true;
    QTest::newRow("relative desktop is ignored") << QByteArray("<tmp>") << QByteArray()
                                                 << QByteArray("XDG_DESKTOP_DIR=\"Desk\"\n") << "<tmp>/.config"
                                                 << "<tmp>/Desktop" << false;
    // Read on the GUI thread: never waits for a writer.
    QTest::newRow("a pipe in place of user dirs") << QByteArray("<tmp>") << QByteArray() << QByteArray("<pipe>")
                                                  << "<tmp>/.config" << "<tmp>/Desktop" << false;
    QTest::newRow("user dirs of a relative config home are not read")
        << QByteArray("<tmp>") << QByteArray("cfg") << QByteArray("XDG_DESKTOP_DIR=\"$HOME/Elsewhere\"\n")
        << "<tmp>/.config" << "<tmp>/Desktop" << false;
}

// The config folder (where the autostart entry goes) and the desktop folder
// (where the file dialogs start) follow the home rules of the data folder.
void TestPlatform::configAndDesktopFolders()
{
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, configHome);
    QFETCH(QByteArray, userDirs);
    QFETCH(QString, expectedConfigHome);
    QFETCH(QString, expectedDesktop);
    QFETCH(bool, asQt);
    const passwd *user = ::getpwuid(::getuid());
    QVERIFY(user && user->pw_dir && user->pw_dir[0] == '/');
    const QString passwdHome = QDir::cleanPath(QFile::decodeName(user->pw_dir));
    QTemporaryDir tmp;
    QTemporaryDir working;
    const auto fill = [&](QString text) { return text.replace("<passwd>", passwdHome).replace("<tmp>", tmp.path()); };
    expectedConfigHome = fill(expectedConfigHome);
    expectedDesktop = fill(expectedDesktop);
    if (!userDirs.isNull()) {
        // Where the row's config home names, relative or not: a relative
        // one from the working folder.
        const QString config = configHome.isNull() ? expectedConfigHome
                                                   : QDir(working.path()).absoluteFilePath(fill(configHome));
        QVERIFY(QDir().mkpath(config));
        if (userDirs == "<pipe>")
            QCOMPARE(::mkfifo(QFile::encodeName(config + "/user-dirs.dirs").constData(), 0600), 0);
        else
            QVERIFY(writeWholeFile(config + "/user-dirs.dirs", userDirs));
    }
    const QString oldWorking = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working.path()));
    ScopedEnvironment homeVariable("HOME", home.isNull() ? home : fill(QString::fromLocal8Bit(home)).toLocal8Bit());
    ScopedEnvironment configVariable("XDG_CONFIG_HOME", configHome.isNull()
                                                            ? configHome
                                                            : fill(QString::fromLocal8Bit(configHome)).toLocal8Bit());
    const QString config = HomeFolder::configHome();
    const QString desktop = HomeFolder::desktop();
    const QString qtConfig = asQt ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) : QString();
    const QString qtDesktop = asQt ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) : QString();
    QDir::setCurrent(oldWorking);
    QCOMPARE(config, expectedConfigHome);
    QCOMPARE(desktop, expectedDesktop);
    if (asQt) {
        QCOMPARE(config, qtConfig);
        QCOMPARE(desktop, qtDesktop);
    }
}

namespace {

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

// Freed memory below a block still in use stays mapped until the heap is
// trimmed; the trim gives it back and leaves the blocks in use alone.
void TestPlatform::heapTrimReturnsFreedPages()
{
    QVERIFY2(residentKiB() >= 0, "no resident size in /proc/self/status");
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer keeps a heap of its own");
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    QSKIP("the address sanitizer keeps a heap of its own");
#endif
#endif
    // 32 MiB in blocks small enough to come from the heap itself, touched
    // so that they are resident; the last one kept keeps the heap's top.
    constexpr int blocks = 8192;
    constexpr int blockSize = 4096;
    std::vector<char *> heap;
    for (int i = 0; i < blocks; ++i) {
        heap.push_back(static_cast<char *>(std::malloc(blockSize)));
        std::memset(heap.back(), i & 0xFF, blockSize);
    }
    for (int i = 0; i < blocks - 1; ++i)
        std::free(heap[i]);
    const long before = residentKiB();
    QVERIFY(HeapTrim::releaseFree());
    const long after = residentKiB();
    QVERIFY2(before - after > 16 * 1024, qPrintable(QStringLiteral("%1 KiB resident before the trim, %2 after")
                                                        .arg(before).arg(after)));
    QCOMPARE(heap.back()[blockSize - 1], char((blocks - 1) & 0xFF));
    std::free(heap.back());
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"

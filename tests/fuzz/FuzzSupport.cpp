#include "FuzzSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace fuzz {

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

void ensureApplication()
{
    if (QApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

QTemporaryDir &scratchDir()
{
    // In memory where the machine has such a folder: the targets write and
    // replace files with every input.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/fuzz-XXXXXX")
                                                                        : QDir::tempPath() + QStringLiteral("/fuzz-XXXXXX"));
    return dir;
}

void drainEvents(int ms)
{
    QElapsedTimer clock;
    clock.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
    } while (clock.elapsed() < ms);
}

} // namespace fuzz

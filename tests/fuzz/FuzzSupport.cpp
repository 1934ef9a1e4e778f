#include "FuzzSupport.h"

#include <QApplication>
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
    static QTemporaryDir dir;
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

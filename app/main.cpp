#include "app/CommandLineOptions.h"
#include "app/DataFolderInUse.h"
#include "app/InstanceLocks.h"
#include "config/iniSettingsFormat.h"
#include "app/DAppllication.h"
#include "config/DDataManager.h"
#include "app/QtLinguist.h"
#include "device/HidBackend.h"
#include "platform/CrashHandler.h"
#include "platform/DetachedProcess.h"
#include "platform/DisplayCheck.h"
#include "platform/FileSizeSignal.h"
#include "platform/windowsUtilities.h"
#include "ui/mainwidget/DMainWidget.h"
#include "tests/emulator/HidEmuBackend.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <cstring>

namespace {

// Kept for diagnosing a user's machine: writes every message to a file in
// the working folder. Not installed by default.
[[maybe_unused]] void debugMessageHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QFile file(QStringLiteral("BRAXOLTDebug.log"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        QTextStream out(&file);
        out << message << "\n";
    }
}

QString ownExecutable(const char *argv0)
{
    const QString self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return self.isEmpty() ? QFileInfo(QString::fromLocal8Bit(argv0)).absoluteFilePath() : self;
}

// The message shown after a crash, in a process of its own: the crashed one
// could not safely show a window from its signal handler.
int showCrashNotice(int argc, char **argv)
{
    QApplication app(argc, argv);
    QtLinguist linguist;
    QSettings settings(DDataManager::settingsFilePath(DDataManager::appDataLocation() + QStringLiteral("/UserConfig")),
                       iniSettingsFormat::format());
    linguist.loadLanguage(settings.value(QStringLiteral("Language/selectLanguageIndex"), linguist.currentLanguage()).toInt());
    QMessageBox::critical(nullptr, QObject::tr("Exe Crash"),
                          QStringLiteral("<FONT size=3><div><b>%1</b></div>")
                              .arg(QObject::tr("I'm very sorroy for this crash !")),
                          QMessageBox::Ok);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Past a file-size limit a write then fails (EFBIG) and the save tells
    // the user, as on a full disk, instead of the kernel ending the program.
    FileSizeSignal::catchQuietly();
    // Made at the first use of the devices: the report log's and a device
    // script's times count from then.
    HidBackend::setEmulation([]() -> HidBackend * { return HidEmuBackend::fromEnvironment(); });
    QCoreApplication::setApplicationName(QFileInfo(ownExecutable(argv[0])).baseName());
    int answered = 0;
    if (CommandLineOptions::answer(argc, argv, &answered))
        return answered;
    if (argc > 1 && std::strcmp(argv[1], "--crash-notice") == 0)
        return showCrashNotice(argc, argv);

    // Without a display the GUI library aborts, which the crash handler
    // would take for a crash: say what is wrong and stop instead.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    DisplayCheck display(arguments);
    if (!display.problem().isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(display.problem()));
        return 1;
    }

    const QString appData = DDataManager::appDataLocation();
    CrashHandler::install(appData + QStringLiteral("/dump"), ownExecutable(argv[0]));

    InstanceLocks locks(appData);
    switch (locks.take()) {
    case InstanceLocks::Start::RunningInSession:
        qDebug().noquote() << "--------------- EXE already runing -----------------";
        return -1;
    case InstanceLocks::Start::DataFolderInUse:
        return DataFolderInUse::tell(argc, argv, appData);
    case InstanceLocks::Start::Go:
        break;
    }
    // A lock that cannot be taken says nothing of another instance: the
    // start goes on, and what stands in the way is told.
    for (const QString &problem : locks.problems())
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(problem));

    if (windowsVersionCode() != 1)
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    // Every window is drawn by the raster engine; without this the first
    // window loads the OpenGL driver, tens of milliseconds before the window
    // can be shown, for nothing.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);

    int result = 0;
    QString program;
    {
        DAppllication app(QStringLiteral("BRAXOLT1.0.0.0"), argc, argv);
        // The GUI has its own connection now; the server keeps a client.
        display.release();
        program = QCoreApplication::applicationFilePath();
        if (DMainWidget *window = app.getMainWidget())
            locks.tell(window);
        if (app.isReady())
            result = app.exec();
    }
    if (result == 123) {
        // The new instance must find the guards free.
        locks.release();
        DetachedProcess::start(program, {QStringLiteral("reopen")});
    }
    return result;
}

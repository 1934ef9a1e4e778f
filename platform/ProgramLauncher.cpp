#include "platform/ProgramLauncher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <atomic>

namespace {

std::atomic<ProgramLauncher *> chosen{nullptr};

} // namespace

bool ProgramLauncher::launch(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return false;
    if (info.isFile() && info.isExecutable())
        return QProcess::startDetached(info.absoluteFilePath(), {});
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

ProgramLauncher *ProgramLauncher::instance()
{
    static ProgramLauncher desktop;
    ProgramLauncher *launcher = chosen.load();
    return launcher ? launcher : &desktop;
}

void ProgramLauncher::setInstance(ProgramLauncher *launcher)
{
    chosen.store(launcher);
}

#include "platform/ProgramLauncher.h"

#include "platform/DetachedProcess.h"
#include "platform/UrlOpener.h"

#include <QFileInfo>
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
        return DetachedProcess::start(info.absoluteFilePath());
    return UrlOpener::instance()->open(QUrl::fromLocalFile(info.absoluteFilePath()));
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

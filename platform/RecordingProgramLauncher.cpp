#include "platform/RecordingProgramLauncher.h"

bool RecordingProgramLauncher::launch(const QString &path)
{
    m_launched.append(path);
    return true;
}

#pragma once

#include "platform/ProgramLauncher.h"

#include <QStringList>

// A launcher for tests: remembers every path it is asked to start and
// starts nothing.
class RecordingProgramLauncher : public ProgramLauncher
{
public:
    bool launch(const QString &path) override;

    QStringList launched() const { return m_launched; }
    void clear() { m_launched.clear(); }

private:
    QStringList m_launched;
};

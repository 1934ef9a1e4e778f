#include "platform/LowLevelInputSource.h"

#include "platform/X11RecordInputSource.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
QPointer<LowLevelInputSource> chosenSource;
QPointer<LowLevelInputSource> defaultSource;
}

LowLevelInputSource::LowLevelInputSource(QObject *parent)
    : QObject(parent)
{
}

LowLevelInputSource::~LowLevelInputSource() = default;

LowLevelInputSource *LowLevelInputSource::current()
{
    if (chosenSource)
        return chosenSource;
    if (!defaultSource)
        defaultSource = new X11RecordInputSource(QCoreApplication::instance());
    return defaultSource;
}

void LowLevelInputSource::setCurrent(LowLevelInputSource *source)
{
    chosenSource = source;
}

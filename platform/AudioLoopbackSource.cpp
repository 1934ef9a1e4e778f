/*
 * Creates audio loopback sources: a factory set by a test takes precedence, otherwise a new
 * PulseLoopbackSource is made.
 */
#include "platform/AudioLoopbackSource.h"

#include "platform/PulseLoopbackSource.h"

namespace {
AudioLoopbackSource::Factory &factorySlot()
{
    static AudioLoopbackSource::Factory factory;
    return factory;
}
}

std::unique_ptr<AudioLoopbackSource> AudioLoopbackSource::create()
{
    // An empty factory tests false, so setting one restores the desktop source.
    if (factorySlot())
        return factorySlot()();
    return std::make_unique<PulseLoopbackSource>();
}

void AudioLoopbackSource::setFactory(Factory factory)
{
    factorySlot() = std::move(factory);
}

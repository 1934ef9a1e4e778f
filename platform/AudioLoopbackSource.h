#pragma once

#include <functional>
#include <memory>

// What the computer plays, captured as it goes to the default output. Every
// packet is signed 16-bit little-endian PCM at 44100 Hz with two interleaved
// channels, whatever the output device itself runs at: the audio server
// converts, so readers may rely on this one format.
class AudioLoopbackSource
{
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;
    static constexpr int BytesPerFrame = 4;

    // Called on the source's own thread with one packet; the bytes are valid
    // only during the call.
    using PacketHandler = std::function<void(const char *data, int size)>;

    virtual ~AudioLoopbackSource() = default;

    // False, promptly and with nothing left running, when nothing can be
    // captured (no audio server, no output to listen to).
    virtual bool start(PacketHandler handler) = 0;
    // Returns within a frame even while no audio comes; once it has returned
    // the handler is never called again. Safe to call when not started.
    virtual void stop() = 0;

    using Factory = std::function<std::unique_ptr<AudioLoopbackSource>()>;
    // A new source over the desktop's audio server, or from the factory a
    // test put in place.
    static std::unique_ptr<AudioLoopbackSource> create();
    // An empty factory puts the desktop's source back.
    static void setFactory(Factory factory);
};

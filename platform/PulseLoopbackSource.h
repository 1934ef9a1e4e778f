#pragma once

#include "platform/AudioLoopbackSource.h"

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

// Records the monitor of the default output sink of the user's PulseAudio
// (or PipeWire-Pulse) server. The server resamples to the fixed format, so a
// 48 kHz or 5.1 output still arrives as 44100 Hz stereo. The stream runs on
// the client library's own event thread; packets come about every 5 ms.
class PulseLoopbackSource : public AudioLoopbackSource
{
public:
    PulseLoopbackSource() = default;
    ~PulseLoopbackSource() override;
    PulseLoopbackSource(const PulseLoopbackSource &) = delete;
    PulseLoopbackSource &operator=(const PulseLoopbackSource &) = delete;

    bool start(PacketHandler handler) override;
    void stop() override;

    // How long start() waits for a server that accepted the connection but
    // does not answer; a missing server fails at once.
    static constexpr int StartTimeoutMs = 1000;

private:
    bool connectContext();
    bool connectStream();
    bool waitFor(const std::function<bool()> &done);
    void endLoopQuietly();

    static void onContextState(pa_context *context, void *self);
    static void onStreamState(pa_stream *stream, void *self);
    static void onStreamRead(pa_stream *stream, size_t bytes, void *self);

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    PacketHandler m_handler;
    bool m_delivering = false;  // guarded by the loop's lock
    bool m_timedOut = false;    // guarded by the loop's lock
};

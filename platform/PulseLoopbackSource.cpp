#include "platform/PulseLoopbackSource.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

namespace {
// About one pacing tick of the lighting engine, so a packet rarely waits.
constexpr pa_usec_t FragmentUsec = 5000;

pa_sample_spec captureFormat()
{
    pa_sample_spec format;
    format.format = PA_SAMPLE_S16LE;
    format.rate = AudioLoopbackSource::SampleRate;
    format.channels = AudioLoopbackSource::Channels;
    return format;
}

bool contextSettled(pa_context *context)
{
    const pa_context_state_t s = pa_context_get_state(context);
    return s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s);
}

bool streamSettled(pa_stream *stream)
{
    const pa_stream_state_t s = pa_stream_get_state(stream);
    return s == PA_STREAM_READY || !PA_STREAM_IS_GOOD(s);
}
}

PulseLoopbackSource::~PulseLoopbackSource()
{
    stop();
}

bool PulseLoopbackSource::start(PacketHandler handler)
{
    if (m_loop)
        return true;
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return false;
    m_handler = std::move(handler);
    if (pa_threaded_mainloop_start(m_loop) < 0) {
        stop();
        return false;
    }
    pa_threaded_mainloop_lock(m_loop);
    const bool ok = connectContext() && connectStream();
    if (ok)
        m_delivering = true;
    pa_threaded_mainloop_unlock(m_loop);
    if (!ok)
        stop();
    return ok;
}

bool PulseLoopbackSource::connectContext()
{
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "braxolt");
    if (!m_context)
        return false;
    pa_context_set_state_callback(m_context, &PulseLoopbackSource::onContextState, this);
    // Starting a server of our own would play to nobody: only a running one
    // has the output the user hears.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return false;
    return waitFor([this] { return contextSettled(m_context); })
        && pa_context_get_state(m_context) == PA_CONTEXT_READY;
}

bool PulseLoopbackSource::connectStream()
{
    const pa_sample_spec format = captureFormat();
    m_stream = pa_stream_new(m_context, "loopback", &format, nullptr);
    if (!m_stream)
        return false;
    pa_stream_set_state_callback(m_stream, &PulseLoopbackSource::onStreamState, this);
    pa_stream_set_read_callback(m_stream, &PulseLoopbackSource::onStreamRead, this);
    pa_buffer_attr attr;
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.tlength = static_cast<uint32_t>(-1);
    attr.prebuf = static_cast<uint32_t>(-1);
    attr.minreq = static_cast<uint32_t>(-1);
    attr.fragsize = static_cast<uint32_t>(pa_usec_to_bytes(FragmentUsec, &format));
    if (pa_stream_connect_record(m_stream, "@DEFAULT_MONITOR@", &attr, PA_STREAM_ADJUST_LATENCY) < 0)
        return false;
    return waitFor([this] { return streamSettled(m_stream); })
        && pa_stream_get_state(m_stream) == PA_STREAM_READY;
}

// Called with the loop's lock held; false when the server kept us waiting.
bool PulseLoopbackSource::waitFor(const std::function<bool()> &done)
{
    m_timedOut = false;
    pa_time_event *timer = pa_context_rttime_new(
        m_context, pa_rtclock_now() + pa_usec_t(StartTimeoutMs) * PA_USEC_PER_MSEC,
        [](pa_mainloop_api *, pa_time_event *, const struct timeval *, void *self) {
            auto *source = static_cast<PulseLoopbackSource *>(self);
            source->m_timedOut = true;
            pa_threaded_mainloop_signal(source->m_loop, 0);
        },
        this);
    while (!done() && !m_timedOut)
        pa_threaded_mainloop_wait(m_loop);
    if (timer)
        pa_threaded_mainloop_get_api(m_loop)->time_free(timer);
    return !m_timedOut;
}

void PulseLoopbackSource::stop()
{
    if (!m_loop)
        return;
    pa_threaded_mainloop_lock(m_loop);
    m_delivering = false;
    if (m_stream) {
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_set_read_callback(m_stream, nullptr, nullptr);
        if (pa_stream_get_state(m_stream) == PA_STREAM_READY || pa_stream_get_state(m_stream) == PA_STREAM_CREATING)
            pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    pa_threaded_mainloop_unlock(m_loop);
    // Joins the event thread, so no packet is handed out after this.
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
    m_loop = nullptr;
    m_handler = nullptr;
}

// A server that goes away or a stream that breaks ends the event thread; the
// owner still calls stop(), which then finds nothing left to wait for.
void PulseLoopbackSource::endLoopQuietly()
{
    m_delivering = false;
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(m_loop);
    api->quit(api, 0);
}

void PulseLoopbackSource::onContextState(pa_context *context, void *self)
{
    auto *source = static_cast<PulseLoopbackSource *>(self);
    if (source->m_delivering && !PA_CONTEXT_IS_GOOD(pa_context_get_state(context)))
        source->endLoopQuietly();
    pa_threaded_mainloop_signal(source->m_loop, 0);
}

void PulseLoopbackSource::onStreamState(pa_stream *stream, void *self)
{
    auto *source = static_cast<PulseLoopbackSource *>(self);
    if (source->m_delivering && !PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
        source->endLoopQuietly();
    pa_threaded_mainloop_signal(source->m_loop, 0);
}

void PulseLoopbackSource::onStreamRead(pa_stream *stream, size_t, void *self)
{
    auto *source = static_cast<PulseLoopbackSource *>(self);
    while (pa_stream_readable_size(stream) > 0) {
        const void *data = nullptr;
        size_t size = 0;
        if (pa_stream_peek(stream, &data, &size) < 0) {
            source->endLoopQuietly();
            return;
        }
        if (size == 0)
            return;
        // A hole (data null) carries no samples; only whole frames are passed on.
        if (data && source->m_delivering && source->m_handler)
            source->m_handler(static_cast<const char *>(data), static_cast<int>(size));
        pa_stream_drop(stream);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/PulseOutput.h"

#include "playback/engine/RealTimePriority.h"
#include "playback/engine/SoundLog.h"

#include <pulse/rtclock.h>

#include <algorithm>
#include <chrono>

namespace zorvik {

namespace {

constexpr pa_usec_t kAnswerTime = 3 * PA_USEC_PER_SEC; // for the server to answer a request
constexpr int kChannels = 2;
// How much faster than the system's clock a sound card's may run.
constexpr double kDeviceClockTolerance = 1.001;

pa_usec_t Microseconds(double milliseconds)
{
    return static_cast<pa_usec_t>(milliseconds * 1000);
}

// libpulse's operations report back through callbacks we do not need.
void Forget(pa_operation* operation)
{
    if (operation)
        pa_operation_unref(operation);
}

class MainLoopLock {
public:
    explicit MainLoopLock(pa_threaded_mainloop* mainloop) : mainloop_(mainloop) { pa_threaded_mainloop_lock(mainloop_); }
    ~MainLoopLock() { pa_threaded_mainloop_unlock(mainloop_); }
    MainLoopLock(const MainLoopLock&) = delete;
    MainLoopLock& operator=(const MainLoopLock&) = delete;

private:
    pa_threaded_mainloop* mainloop_;
};

} // namespace

PulseOutput::PulseOutput(double sampleRate, Render render) : sampleRate_(sampleRate), render_(std::move(render))
{
    mainloop_ = pa_threaded_mainloop_new();
    if (!mainloop_)
        throw OutputUnavailable("no memory for the main loop");
    context_ = pa_context_new(pa_threaded_mainloop_get_api(mainloop_), "Zorvik");
    if (!context_) {
        pa_threaded_mainloop_free(mainloop_);
        throw OutputUnavailable("no memory for the connection");
    }
    pa_context_set_state_callback(context_, &PulseOutput::ContextChanged, this);
    if (pa_threaded_mainloop_start(mainloop_) < 0) {
        pa_context_unref(context_);
        pa_threaded_mainloop_free(mainloop_);
        throw OutputUnavailable("the main loop does not start");
    }
    pa_threaded_mainloop_lock(mainloop_);
    try {
        Connect();
        OpenStream();
    } catch (...) {
        pa_threaded_mainloop_unlock(mainloop_);
        Close();
        throw;
    }
    StartListenerClock();
    pa_threaded_mainloop_unlock(mainloop_);
    qCInfo(soundLog, "PulseAudio stream: asked for %.1f ms of buffer and %.1f ms refills, granted %.1f ms and %.1f ms",
           kTargetLatencyMs, kRefillMs, granted_.latencyMs, granted_.refillMs);
    if (granted_.latencyMs < kTargetLatencyMs / 2)
        qCWarning(soundLog, "the sound server granted %.1f ms of buffer instead of %.1f ms", granted_.latencyMs,
                  kTargetLatencyMs);
}

PulseOutput::~PulseOutput()
{
    Close();
}

void PulseOutput::Close()
{
    pa_threaded_mainloop_stop(mainloop_); // no callback runs past this point
    if (stream_) {
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
    }
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    pa_threaded_mainloop_free(mainloop_);
}

void PulseOutput::Fail(const char* what)
{
    const int error = pa_context_errno(context_);
    throw OutputUnavailable(std::string(what) + (error ? std::string(": ") + pa_strerror(error) : ""));
}

template <typename Done>
bool PulseOutput::WaitFor(Done done)
{
    timedOut_ = false;
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(mainloop_);
    pa_time_event* timer = pa_context_rttime_new(context_, pa_rtclock_now() + kAnswerTime, &PulseOutput::TimedOut, this);
    while (!done() && !timedOut_)
        pa_threaded_mainloop_wait(mainloop_);
    if (timer)
        api->time_free(timer);
    return done();
}

void PulseOutput::Connect()
{
    // No autospawn: a server that is not running is a failure to report, not to start.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        Fail("no sound server");
    const auto settled = [this] {
        const pa_context_state_t state = pa_context_get_state(context_);
        return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
    };
    if (!WaitFor(settled))
        throw OutputUnavailable("the sound server does not answer");
    if (pa_context_get_state(context_) != PA_CONTEXT_READY)
        Fail("no sound server");
}

void PulseOutput::OpenStream()
{
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(sampleRate_), kChannels};
    stream_ = pa_stream_new(context_, "Morse", &spec, nullptr);
    if (!stream_)
        Fail("the server refuses a stream");
    pa_stream_set_state_callback(stream_, &PulseOutput::StreamChanged, this);
    pa_stream_set_write_callback(stream_, &PulseOutput::Refill, this);
    pa_buffer_attr asked{};
    asked.maxlength = static_cast<std::uint32_t>(-1);
    asked.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(Microseconds(kTargetLatencyMs), &spec));
    // Playback begins with the first block, not once the deep buffer is full.
    asked.prebuf = static_cast<std::uint32_t>(pa_usec_to_bytes(Microseconds(kPrebufferMs), &spec));
    asked.minreq = static_cast<std::uint32_t>(pa_usec_to_bytes(Microseconds(kRefillMs), &spec));
    asked.fragsize = static_cast<std::uint32_t>(-1);
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_AUTO_TIMING_UPDATE |
                                                      PA_STREAM_INTERPOLATE_TIMING);
    if (pa_stream_connect_playback(stream_, nullptr, &asked, flags, nullptr, nullptr) < 0)
        Fail("the server refuses a stream");
    const auto settled = [this] {
        const pa_stream_state_t state = pa_stream_get_state(stream_);
        return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
    };
    if (!WaitFor(settled))
        throw OutputUnavailable("the sound server does not open the stream");
    if (pa_stream_get_state(stream_) != PA_STREAM_READY)
        Fail("the server refuses a stream");
    const pa_buffer_attr* granted = pa_stream_get_buffer_attr(stream_);
    granted_ = {pa_bytes_to_usec(granted->tlength, &spec) / 1000.0, pa_bytes_to_usec(granted->minreq, &spec) / 1000.0};
}

void PulseOutput::Drain()
{
    const MainLoopLock lock(mainloop_);
    if (!Lost() && !draining_ && !resting_) {
        draining_ = true;
        drained_ = false;
        if (pa_operation* operation = pa_stream_drain(stream_, &PulseOutput::Drained, this)) {
            WaitFor([this] { return drained_ || Lost(); });
            pa_operation_unref(operation);
        }
    }
    AudioOutput::PublishQueue(written_, 0);
}

void PulseOutput::Cork(bool corked)
{
    Forget(pa_stream_cork(stream_, corked ? 1 : 0, nullptr, nullptr));
}

void PulseOutput::Rewrite(const Change& change, After after)
{
    const MainLoopLock lock(mainloop_);
    if (Lost() || draining_) {
        change(0);
        return;
    }
    // Corked before the flush, so that the server never finds the stream
    // playing with nothing in it (which it would count as an underrun).
    if (after == After::Rest && !resting_)
        Cork(true);
    // What the server still holds goes: the writes that follow the flush
    // take its place at once, as the listener's next sound.
    const std::int64_t takenBack = Flush();
    written_ -= takenBack;
    change(takenBack);
    if (after == After::Rest) {
        AudioOutput::PublishQueue(written_, 0);
        resting_ = true;
        return;
    }
    if (resting_)
        Cork(false);
    resting_ = false;
    // What the device still holds of the old sound is heard before the new.
    AudioOutput::PublishQueue(written_, std::clamp<std::int64_t>(ServerQueue().value_or(0), 0, written_));
    StartListenerClock();
    // The server's request for the room the flush made may come later, or
    // was already answered with nothing while resting.
    const std::size_t room = pa_stream_writable_size(stream_);
    if (room != static_cast<std::size_t>(-1))
        Refill(stream_, room, this);
}

std::int64_t PulseOutput::Flush()
{
    // The server drops what it has not yet handed on, and takes back from
    // the device what it can: only its own count, asked for after the
    // flush, tells how much that was. A guess from the latency would leave
    // the frames counted here and those in the server apart for the rest
    // of the stream, and every end heard that much early or late.
    PublishQueue();
    const std::int64_t guess = PendingFrames();
    Forget(pa_stream_flush(stream_, nullptr, nullptr));
    timed_ = false;
    pa_operation* update = pa_stream_update_timing_info(stream_, &PulseOutput::Timed, this);
    if (!update)
        return guess;
    // The wait lets the main loop run: the room the flush made is filled
    // only once the change is in the mixer.
    flushing_ = true;
    const bool answered = WaitFor([this] { return timed_ || Lost(); }) && !Lost();
    flushing_ = false;
    pa_operation_unref(update);
    const pa_timing_info* timing = answered ? pa_stream_get_timing_info(stream_) : nullptr;
    if (!timing || timing->write_index_corrupt)
        return guess;
    const auto serverWritten = timing->write_index / static_cast<std::int64_t>(kChannels * sizeof(float));
    return std::clamp<std::int64_t>(written_ - serverWritten, 0, written_);
}

void PulseOutput::ContextChanged(pa_context* context, void* self)
{
    auto& output = *static_cast<PulseOutput*>(self);
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context)))
        output.MarkLost();
    pa_threaded_mainloop_signal(output.mainloop_, 0);
}

void PulseOutput::StreamChanged(pa_stream* stream, void* self)
{
    auto& output = *static_cast<PulseOutput*>(self);
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
        output.MarkLost();
    pa_threaded_mainloop_signal(output.mainloop_, 0);
}

void PulseOutput::Refill(pa_stream* stream, std::size_t bytes, void* self)
{
    auto& output = *static_cast<PulseOutput*>(self);
    if (output.draining_ || output.resting_ || output.flushing_)
        return;
    output.priority_.ForThisThread("PulseAudio");
    constexpr std::size_t kFrameBytes = kChannels * sizeof(float);
    while (bytes >= kFrameBytes) {
        void* data = nullptr;
        std::size_t size = bytes;
        // The server's own memory: nothing is copied or allocated here.
        if (pa_stream_begin_write(stream, &data, &size) < 0 || size < kFrameBytes)
            break;
        const int frames = static_cast<int>(size / kFrameBytes);
        output.render_(static_cast<float*>(data), frames);
        if (pa_stream_write(stream, data, frames * kFrameBytes, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            pa_stream_cancel_write(stream);
            break;
        }
        output.written_ += frames;
        bytes -= std::min(bytes, frames * kFrameBytes);
    }
    output.PublishQueue();
}

std::optional<std::int64_t> PulseOutput::ServerQueue() const
{
    pa_usec_t latency = 0;
    int negative = 0;
    if (pa_stream_get_latency(stream_, &latency, &negative) != 0)
        return std::nullopt;
    return negative ? 0 : static_cast<std::int64_t>(latency * sampleRate_ / PA_USEC_PER_SEC);
}

void PulseOutput::StartListenerClock()
{
    clockOrigin_ = pa_rtclock_now();
    heardAtOrigin_ = HeardFrames();
}

void PulseOutput::PublishQueue()
{
    // The listener never goes back: without timing (at the start, or after
    // a flush until the server reports again) they are where they were.
    // Nor do they hear faster than time passes: a server's timing can run
    // ahead of the device for a while after a flush and a rewind of its
    // sink (a null sink reports as played at once all it took back).
    const double elapsed = static_cast<double>(pa_rtclock_now() - clockOrigin_) / PA_USEC_PER_SEC;
    const auto byNow = heardAtOrigin_ + static_cast<std::int64_t>(elapsed * sampleRate_ * kDeviceClockTolerance);
    std::int64_t heard = std::min(HeardFrames(), written_);
    if (const std::optional<std::int64_t> queued = ServerQueue())
        heard = std::clamp(written_ - *queued, heard, std::max(heard, std::min(byNow, written_)));
    AudioOutput::PublishQueue(written_, written_ - heard);
}

void PulseOutput::Timed(pa_stream*, int, void* self)
{
    auto& output = *static_cast<PulseOutput*>(self);
    output.timed_ = true;
    pa_threaded_mainloop_signal(output.mainloop_, 0);
}

void PulseOutput::Drained(pa_stream*, int, void* self)
{
    auto& output = *static_cast<PulseOutput*>(self);
    output.drained_ = true;
    pa_threaded_mainloop_signal(output.mainloop_, 0);
}

void PulseOutput::TimedOut(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self)
{
    auto& output = *static_cast<PulseOutput*>(self);
    output.timedOut_ = true;
    pa_threaded_mainloop_signal(output.mainloop_, 0);
}

} // namespace zorvik

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound through a PulseAudio server (PipeWire desktops serve the same
// protocol) on libpulse's asynchronous API: a stream that asks for
// kTargetLatency of buffer, kRefill refills and a kPrebuffer start, reads
// back what the server granted, and is filled from libpulse's own thread
// (which asks for real-time scheduling) whenever the server has room. A
// Rewrite flushes the server's queue and renders it again; a rest also
// corks the stream.

#include "playback/engine/AudioOutput.h"
#include "playback/engine/RealTimePriority.h"

#include <pulse/pulseaudio.h>

#include <optional>

namespace zorvik {

class PulseOutput : public AudioOutput {
public:
    // Throws OutputUnavailable when no server answers or it refuses the stream.
    PulseOutput(double sampleRate, Render render);
    ~PulseOutput() override;
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    double SampleRate() const override { return sampleRate_; }
    GrantedBuffer Granted() const override { return granted_; }
    void Drain() override;
    void Rewrite(const Change& change, After after) override;

private:
    static void ContextChanged(pa_context* context, void* self);
    static void StreamChanged(pa_stream* stream, void* self);
    static void Refill(pa_stream* stream, std::size_t bytes, void* self);
    static void Drained(pa_stream* stream, int success, void* self);
    static void Timed(pa_stream* stream, int success, void* self);
    static void TimedOut(pa_mainloop_api* api, pa_time_event* event, const struct timeval* time, void* self);

    void Connect();
    void OpenStream();
    // With the main loop locked: waits until done() or a few seconds pass.
    template <typename Done>
    bool WaitFor(Done done);
    [[noreturn]] void Fail(const char* what);
    void Close();
    // With the main loop locked.
    void PublishQueue();
    // From a point where the listener's place is known (the stream's
    // start, a flush): they hear no faster than time passes from there.
    void StartListenerClock();
    // Frames queued in the server and the device, as its timing tells.
    std::optional<std::int64_t> ServerQueue() const;
    void Cork(bool corked);
    // Flushes the server's queue; returns how many frames it dropped.
    std::int64_t Flush();

    double sampleRate_;
    Render render_;
    GrantedBuffer granted_;
    RealTimeRequest priority_; // its answer is waited for when the output goes
    pa_threaded_mainloop* mainloop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::int64_t written_ = 0; // frames written to the stream
    bool resting_ = false;
    bool timedOut_ = false;
    bool draining_ = false;
    bool drained_ = false;
    pa_usec_t clockOrigin_ = 0;
    std::int64_t heardAtOrigin_ = 0;
    bool flushing_ = false;
    bool timed_ = false; // the timing asked for after a flush has come
};

} // namespace zorvik

// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/AlsaOutput.h"

#include "playback/engine/SoundLog.h"

#include <algorithm>

namespace zorvik {

namespace {

// ALSA prints its failures itself; ours name the driver and say what to do.
void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

constexpr int kChannels = 2;
// How long the thread waits for room before it looks at its commands again.
constexpr int kWaitMs = 10;

// Playback begins with the first period, not once the deep buffer is full.
int StartAtFirstPeriod(snd_pcm_t* pcm, snd_pcm_uframes_t period)
{
    snd_pcm_sw_params_t* software = nullptr;
    snd_pcm_sw_params_alloca(&software);
    // Starting from the current settings leaves the others as they are. The first negative code
    // skips the remaining steps and is returned.
    int error = snd_pcm_sw_params_current(pcm, software);
    if (error >= 0)
        error = snd_pcm_sw_params_set_start_threshold(pcm, software, period);
    // Lets snd_pcm_wait report room only once a whole period fits, which is what Run writes.
    if (error >= 0)
        error = snd_pcm_sw_params_set_avail_min(pcm, software, period);
    return error >= 0 ? snd_pcm_sw_params(pcm, software) : error;
}

} // namespace

AlsaOutput::AlsaOutput(double sampleRate, Render render) : sampleRate_(sampleRate), render_(std::move(render))
{
    snd_lib_error_set_handler(&IgnoreAlsa);
    int error = snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, 0);
    if (error < 0)
        throw OutputUnavailable(snd_strerror(error));
    // ALSA takes the latency in microseconds.
    const auto latency = static_cast<unsigned>(kTargetLatencyMs * 1000);
    // The plug layer converts the rate or format where the card lacks them.
    error = snd_pcm_set_params(pcm_, SND_PCM_FORMAT_FLOAT, SND_PCM_ACCESS_RW_INTERLEAVED, kChannels,
                               static_cast<unsigned>(sampleRate), 1, latency);
    snd_pcm_uframes_t bufferFrames = 0;
    if (error >= 0)
        error = snd_pcm_get_params(pcm_, &bufferFrames, &periodFrames_);
    if (error >= 0 && periodFrames_ > 0)
        error = StartAtFirstPeriod(pcm_, periodFrames_);
    // The destructor does not run for a constructor that throws, so the device is closed by hand
    // here.
    if (error < 0 || periodFrames_ == 0) {
        snd_pcm_close(pcm_);
        throw OutputUnavailable(error < 0 ? snd_strerror(error) : "no period size");
    }
    // Frames to milliseconds: 2400 frames at 48000 Hz are 50 ms.
    granted_ = {1000.0 * bufferFrames / sampleRate, 1000.0 * periodFrames_ / sampleRate};
    period_.resize(kChannels * periodFrames_);
    qCInfo(soundLog, "ALSA device: asked for %.1f ms of buffer, granted %.1f ms in periods of %.1f ms",
           kTargetLatencyMs, granted_.latencyMs, granted_.refillMs);
    // Started last, because Run uses the device, the period size and the buffer set up above.
    thread_ = std::thread(&AlsaOutput::Run, this);
}

AlsaOutput::~AlsaOutput()
{
    StopThread();
    snd_pcm_close(pcm_);
}

// May be called twice, by Drain and then by the destructor; the second call finds nothing to join.
void AlsaOutput::StopThread()
{
    {
        // Changing the flag under the lock keeps Run from missing the wake-up between its check
        // and its wait.
        const std::lock_guard lock(mutex_);
        running_ = false;
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

// Frames written but not yet played; call with the lock held. A failed query counts as an empty
// queue, and the clamp turns a negative delay into 0 and a delay of 3000 with only 1024 written
// into 1024.
std::int64_t AlsaOutput::Queued()
{
    snd_pcm_sframes_t delay = 0;
    if (snd_pcm_delay(pcm_, &delay) != 0)
        return 0;
    return std::clamp<std::int64_t>(delay, 0, written_);
}

bool AlsaOutput::WritePeriod()
{
    render_(period_.data(), static_cast<int>(periodFrames_));
    snd_pcm_uframes_t done = 0;
    while (done < periodFrames_) {
        // ALSA may accept only part of a period. After a successful recovery written is 0, so the
        // loop offers the same remainder again without rendering anew.
        snd_pcm_sframes_t written = snd_pcm_writei(pcm_, period_.data() + kChannels * done, periodFrames_ - done);
        // An underrun or a suspend is recovered; anything else means the device is gone.
        if (written < 0)
            written = snd_pcm_recover(pcm_, static_cast<int>(written), 1);
        if (written < 0) {
            qCWarning(soundLog, "the ALSA device is lost: %s", snd_strerror(static_cast<int>(written)));
            return false;
        }
        done += static_cast<snd_pcm_uframes_t>(written);
    }
    written_ += static_cast<std::int64_t>(periodFrames_);
    PublishQueue(written_, Queued());
    return true;
}

// The lock is held from the check for room to the end of the write and given up only while resting
// or waiting, so Rewrite never meets a half-written period.
void AlsaOutput::Run()
{
    priority_.ForThisThread("ALSA");
    std::unique_lock lock(mutex_);
    while (running_) {
        if (resting_) {
            // Any wake-up, even a spurious one, goes back to the loop's head, where both flags are
            // checked again.
            wake_.wait(lock);
            continue;
        }
        const snd_pcm_sframes_t room = snd_pcm_avail_update(pcm_);
        if (room >= 0 && static_cast<snd_pcm_uframes_t>(room) < periodFrames_) {
            lock.unlock();
            snd_pcm_wait(pcm_, kWaitMs);
            lock.lock();
            continue;
        }
        // A negative room is an error to recover from first; if that works, a period is written at
        // once.
        if ((room < 0 && snd_pcm_recover(pcm_, static_cast<int>(room), 1) < 0) || !WritePeriod()) {
            MarkLost();
            return;
        }
    }
}

// Calls change exactly once on each path that reaches it, with the lock held, so Run cannot render
// between taking frames back and altering the source. With the output lost or stopped, nothing is
// taken back.
void AlsaOutput::Rewrite(const Change& change, After after)
{
    {
        const std::lock_guard lock(mutex_);
        if (Lost() || !running_) {
            change(0);
            return;
        }
        // Measured before the drop below, which empties the queue.
        const std::int64_t queued = Queued();
        std::int64_t takenBack = 0;
        if (after == After::Rest) {
            snd_pcm_drop(pcm_);
            snd_pcm_prepare(pcm_);
            takenBack = queued;
        } else {
            // What the device may be reading now stays; the rest is written again.
            const snd_pcm_sframes_t rewindable = snd_pcm_rewindable(pcm_);
            // With 4800 frames queued, 4000 rewindable and a margin of 480, 3520 are wanted. An
            // error code from snd_pcm_rewindable is negative and ends as 0.
            const std::int64_t wanted =
                std::max<std::int64_t>(0, std::min<std::int64_t>(queued, rewindable) - FramesIn(kKeptOnRewriteMs, sampleRate_));
            const snd_pcm_sframes_t rewound = wanted > 0 ? snd_pcm_rewind(pcm_, static_cast<snd_pcm_uframes_t>(wanted)) : 0;
            // The device may rewind fewer frames than asked or fail, so only what it reports is
            // counted as taken back.
            takenBack = std::max<std::int64_t>(rewound, 0);
        }
        written_ -= takenBack;
        change(takenBack);
        resting_ = after == After::Rest;
        PublishQueue(written_, resting_ ? 0 : queued - takenBack);
    }
    wake_.notify_all();
}

void AlsaOutput::Drain()
{
    // Without the thread nothing new is written, so the blocking drain below has a fixed amount to
    // play out. A resting device was already emptied by Rewrite.
    StopThread();
    if (!Lost() && !resting_)
        snd_pcm_drain(pcm_);
    PublishQueue(written_, 0);
}

} // namespace zorvik

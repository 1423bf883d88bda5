// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/AlsaOutput.h"

#include "playback/engine/SoundLog.h"

namespace zorvik {

namespace {

// ALSA prints its failures itself; ours name the driver and say what to do.
void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

constexpr int kChannels = 2;

} // namespace

AlsaOutput::AlsaOutput(double sampleRate, Render render) : sampleRate_(sampleRate), render_(std::move(render))
{
    snd_lib_error_set_handler(&IgnoreAlsa);
    int error = snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, 0);
    if (error < 0)
        throw OutputUnavailable(snd_strerror(error));
    const auto latency = static_cast<unsigned>(kTargetLatencyMs * 1000);
    // The plug layer converts the rate or format where the card lacks them.
    error = snd_pcm_set_params(pcm_, SND_PCM_FORMAT_FLOAT, SND_PCM_ACCESS_RW_INTERLEAVED, kChannels,
                               static_cast<unsigned>(sampleRate), 1, latency);
    snd_pcm_uframes_t bufferFrames = 0;
    if (error >= 0)
        error = snd_pcm_get_params(pcm_, &bufferFrames, &periodFrames_);
    if (error < 0 || periodFrames_ == 0) {
        snd_pcm_close(pcm_);
        throw OutputUnavailable(error < 0 ? snd_strerror(error) : "no period size");
    }
    granted_ = {1000.0 * bufferFrames / sampleRate, 1000.0 * periodFrames_ / sampleRate};
    period_.resize(kChannels * periodFrames_);
    qCInfo(soundLog, "ALSA device: asked for %.1f ms of buffer, granted %.1f ms in periods of %.1f ms",
           kTargetLatencyMs, granted_.latencyMs, granted_.refillMs);
    thread_ = std::thread(&AlsaOutput::Run, this);
}

AlsaOutput::~AlsaOutput()
{
    StopThread();
    snd_pcm_close(pcm_);
}

void AlsaOutput::StopThread()
{
    running_ = false;
    if (thread_.joinable())
        thread_.join();
}

void AlsaOutput::Run()
{
    while (running_) {
        render_(period_.data(), static_cast<int>(periodFrames_));
        snd_pcm_uframes_t done = 0;
        while (done < periodFrames_ && running_) {
            snd_pcm_sframes_t written = snd_pcm_writei(pcm_, period_.data() + kChannels * done, periodFrames_ - done);
            // An underrun or a suspend is recovered; anything else means the device is gone.
            if (written < 0)
                written = snd_pcm_recover(pcm_, static_cast<int>(written), 1);
            if (written < 0) {
                qCWarning(soundLog, "the ALSA device is lost: %s", snd_strerror(static_cast<int>(written)));
                MarkLost();
                return;
            }
            done += static_cast<snd_pcm_uframes_t>(written);
        }
        snd_pcm_sframes_t delay = 0;
        if (snd_pcm_delay(pcm_, &delay) == 0)
            PublishPending(delay > 0 ? delay : 0);
    }
}

void AlsaOutput::Drain()
{
    StopThread();
    if (!Lost())
        snd_pcm_drain(pcm_);
    PublishPending(0);
}

} // namespace zorvik

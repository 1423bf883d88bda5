#include "playback/NullOutput.h"

#include <chrono>

namespace zorvik {

namespace {

constexpr int kPeriodFrames = 256; // about 5 ms, like a small device buffer

} // namespace

NullOutput::NullOutput(double sampleRate, Pull pull) : sampleRate_(sampleRate), pull_(std::move(pull))
{
    thread_ = std::thread(&NullOutput::Run, this);
}

NullOutput::~NullOutput()
{
    running_ = false;
    thread_.join();
}

void NullOutput::Run()
{
    std::vector<float> left(kPeriodFrames), right(kPeriodFrames);
    const auto start = std::chrono::steady_clock::now();
    long long periods = 0;
    while (running_) {
        pull_(left.data(), right.data(), kPeriodFrames);
        ++periods;
        // Paced from the start, not from the last wake-up, so it never drifts.
        const auto due = start + std::chrono::duration<double>(periods * kPeriodFrames / sampleRate_);
        std::this_thread::sleep_until(std::chrono::time_point_cast<std::chrono::steady_clock::duration>(due));
    }
}

} // namespace zorvik

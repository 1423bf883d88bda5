#pragma once
// An output without a device that consumes sound at real-time pace.

#include "playback/AudioOutput.h"

#include <atomic>
#include <thread>
#include <vector>

namespace zorvik {

class NullOutput : public AudioOutput {
public:
    NullOutput(double sampleRate, Pull pull);
    ~NullOutput() override;

private:
    void Run();

    double sampleRate_;
    Pull pull_;
    std::atomic<bool> running_{true};
    std::thread thread_;
};

} // namespace zorvik

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real-time scheduling for the thread that renders and writes the sound, as
// desktop audio programs ask for it: directly where RLIMIT_RTPRIO allows it,
// else from the system's real-time kit over D-Bus. Where both refuse, the
// thread runs on as it was; the log says which it got. The kit answers on a
// thread of its own, so the sound thread never waits for the bus.

#include <atomic>
#include <thread>

namespace zorvik {

enum class PriorityGranted { Asking, RealTimeByLimit, RealTimeByKit, Normal };

class RealTimeRequest {
public:
    static constexpr int kPriority = 10;

    RealTimeRequest() = default;
    ~RealTimeRequest();
    RealTimeRequest(const RealTimeRequest&) = delete;
    RealTimeRequest& operator=(const RealTimeRequest&) = delete;

    // From the thread to raise, once; output names it in the log.
    void ForThisThread(const char* output);
    PriorityGranted Granted() const { return granted_.load(std::memory_order_acquire); }

private:
    std::atomic<PriorityGranted> granted_{PriorityGranted::Asking};
    bool asked_ = false;
    std::thread kit_;
};

} // namespace zorvik

// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/RealTimePriority.h"

#include "playback/engine/SoundLog.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zorvik {

namespace {

// The kit lends real time only to a process that bounds it: a thread that
// ran this long without sleeping would be stopped rather than hang the desktop.
constexpr rlim_t kRealTimeBoundUs = 200000;
constexpr int kBusTimeoutMs = 1000;

// Lowers the priority to what the limit allows: a limit of 5 gives 5, a limit of 50 gives
// kPriority, 10. A limit of zero leaves the request to the kit.
bool ByLimit(pid_t thread)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_RTPRIO, &limit) != 0 || limit.rlim_cur == 0)
        return false;
    sched_param parameter{};
    parameter.sched_priority = static_cast<int>(std::min<rlim_t>(limit.rlim_cur, RealTimeRequest::kPriority));
    return sched_setscheduler(thread, SCHED_RR | SCHED_RESET_ON_FORK, &parameter) == 0;
}

// Empty when granted, else the reason.
QString ByKit(pid_t thread)
{
    rlimit bound{kRealTimeBoundUs, kRealTimeBoundUs};
    rlimit current{};
    // A hard limit already below the bound stays, because an unprivileged process cannot raise it
    // again.
    if (getrlimit(RLIMIT_RTTIME, &current) == 0 && current.rlim_max < kRealTimeBoundUs)
        bound = current;
    // Must come before the request, as the kit refuses a process without this bound.
    if (setrlimit(RLIMIT_RTTIME, &bound) != 0)
        return QString::fromUtf8(std::strerror(errno));
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return QStringLiteral("no system bus");
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.RealtimeKit1"), QStringLiteral("/org/freedesktop/RealtimeKit1"),
        QStringLiteral("org.freedesktop.RealtimeKit1"), QStringLiteral("MakeThreadRealtime"));
    call << static_cast<qulonglong>(thread) << static_cast<uint>(RealTimeRequest::kPriority);
    const QDBusMessage answer = bus.call(call, QDBus::Block, kBusTimeoutMs);
    return answer.type() == QDBusMessage::ReplyMessage ? QString() : answer.errorMessage();
}

} // namespace

RealTimeRequest::~RealTimeRequest()
{
    // The kit's thread writes granted_ through this, so the object has to outlive it; the wait is
    // roughly the bus timeout at worst.
    if (kit_.joinable())
        kit_.join();
}

void RealTimeRequest::ForThisThread(const char* output)
{
    // Callers may ask on every refill, and only the first call does anything. A plain bool is
    // enough as long as they all come from the one sound thread.
    if (asked_)
        return;
    asked_ = true;
    // Taken here because inside the lambda gettid would name the kit's thread instead of the sound
    // thread.
    const pid_t thread = gettid();
    if (ByLimit(thread)) {
        granted_ = PriorityGranted::RealTimeByLimit;
        qCInfo(soundLog, "the %s thread runs in real time (RLIMIT_RTPRIO)", output);
        return;
    }
    // Until the answer comes granted_ stays at Asking. The output name is captured as a pointer,
    // so its text must live until the thread ends, as a string literal does.
    kit_ = std::thread([this, thread, output] {
        const QString refusal = ByKit(thread);
        granted_ = refusal.isEmpty() ? PriorityGranted::RealTimeByKit : PriorityGranted::Normal;
        if (refusal.isEmpty())
            qCInfo(soundLog, "the %s thread runs in real time (granted by the real-time kit)", output);
        else
            qCInfo(soundLog, "the %s thread runs at normal priority: real time refused (%s)", output, qPrintable(refusal));
    });
}

} // namespace zorvik

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/StopSignals.h"

#include "common/StopSignalList.h"

#include <atomic>
#include <csignal>

namespace zorvik::cli {

namespace {

// Records a stop signal in a flag that the work looks at between its steps. While a StopSignals
// object lives, Catch() only stores the signal's number; ThrowIfCaught() later raises Stopped in
// ordinary code, where exceptions and clean-up are allowed. 0 means no signal, and nothing sets
// the flag back to it.
std::atomic<int> caught{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler may only touch a lock-free atomic");

void Catch(int signal)
{
    caught = signal;
}

void Handle(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Interrupted reads and writes go on; the work looks at Caught() itself.
    action.sa_flags = SA_RESTART;
    for (int signal : kStopSignals)
        sigaction(signal, &action, nullptr);
}

} // namespace

StopSignals::StopSignals()
{
    Handle(&Catch);
}

StopSignals::~StopSignals()
{
    // Restores the default action, not an earlier handler, so of two nested objects the inner one
    // would end the catching for both.
    Handle(SIG_DFL);
}

int StopSignals::Caught()
{
    return caught;
}

void StopSignals::ThrowIfCaught()
{
    // Read once, so that the value tested is the value thrown.
    if (const int signal = caught)
        throw Stopped(signal);
}

void StopSignals::ThrowIfCaughtAt(double fractionDone)
{
    if (fractionDone < 1.0)
        ThrowIfCaught();
}

} // namespace zorvik::cli

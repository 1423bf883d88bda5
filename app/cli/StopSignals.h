// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGINT, SIGTERM and SIGHUP stop a long command (play, export, the audio
// of a competition) as its Stop would: the work ends at its next step, the
// temporary files go, and the program exits with 128 + the signal's number,
// as a shell reports a program ended by that signal.

#include <stdexcept>

namespace zorvik::cli {

// Thrown when a stop signal was caught; main turns it into the exit code.
class Stopped : public std::runtime_error {
public:
    explicit Stopped(int signal) : std::runtime_error("stopped by a signal"), signal_(signal) {}
    int Signal() const noexcept { return signal_; }

private:
    int signal_;
};

// Catches the stop signals while it lives; outside, they end the program
// at once, as usual.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The stop signal caught, or 0.
    static int Caught();
    // Throws Stopped when a stop signal was caught.
    static void ThrowIfCaught();
    // The same as the progress of an export: a stop counts while work is
    // left (below 1), not once the file is in place.
    static void ThrowIfCaughtAt(double fractionDone);
};

} // namespace zorvik::cli

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PulseAudio daemon of the test's own: a null sink and a socket in a
// fresh runtime folder with its own HOME, so it never meets another
// daemon on the machine. PULSE_SERVER points this process at it while it
// runs; it is ended by its own process id.

#include <QProcess>
#include <QTemporaryDir>

#include <string>

namespace zorvik::test {

class PrivatePulse {
public:
    // Whether a pulseaudio program is installed; why not when it is not.
    static bool Available(std::string& whyNot);

    PrivatePulse();
    ~PrivatePulse();

    // Starts the daemon and waits for its socket; false when it does not come.
    bool Start();
    // Kills the daemon at once, as a crash would.
    void Kill();

private:
    QTemporaryDir folder_;
    QProcess daemon_;
};

} // namespace zorvik::test

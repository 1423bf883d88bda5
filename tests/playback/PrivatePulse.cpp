// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivatePulse.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <sys/prctl.h>

#include <csignal>

namespace zorvik::test {

namespace {

// Runs a pulseaudio process as a child for one test and points this process at its socket through
// PULSE_SERVER. The constructor sets that address before a daemon exists, and Start then brings
// one up listening there. Kill ends the daemon but leaves the folder and the address in place, so
// Start can be called again on the same object.
QString Program()
{
    return QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
}

} // namespace

// whyNot must come in empty, since the result is read from it.
bool PrivatePulse::Available(std::string& whyNot)
{
    if (Program().isEmpty())
        whyNot = "no pulseaudio program is installed";
    return whyNot.empty();
}

PrivatePulse::PrivatePulse()
{
    qputenv("PULSE_SERVER", ("unix:" + folder_.filePath(QStringLiteral("native"))).toUtf8());
}

PrivatePulse::~PrivatePulse()
{
    Kill();
    qunsetenv("PULSE_SERVER");
}

bool PrivatePulse::Start()
{
    const QString socket = folder_.filePath(QStringLiteral("native"));
    // A socket file left behind by a killed daemon would end the wait below at once and pass for a
    // successful start.
    QFile::remove(socket);
    QDir(folder_.path()).mkpath(QStringLiteral("home"));
    QDir(folder_.path()).mkpath(QStringLiteral("run"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder_.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.filePath(QStringLiteral("run")));
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), folder_.filePath(QStringLiteral("run/pulse")));
    environment.remove(QStringLiteral("PULSE_SERVER"));
    daemon_.setProcessEnvironment(environment);
    daemon_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Should this test die before its destructor runs, the daemon goes with it.
    daemon_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // -n skips the default startup script, so only the two modules given here are loaded;
    // --daemonize=no keeps the daemon the very process that daemon_ tracks, so Kill reaches it.
    daemon_.start(Program(), {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                              QStringLiteral("--log-target=stderr"), QStringLiteral("--log-level=error"),
                              QStringLiteral("-L"), QStringLiteral("module-null-sink"), QStringLiteral("-L"),
                              QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket});
    if (!daemon_.waitForStarted(5000))
        return false;
    QElapsedTimer waited;
    waited.start();
    // A daemon that exits early ends the wait without using up the 10 seconds.
    while (!QFileInfo::exists(socket) && waited.elapsed() < 10000 && daemon_.state() == QProcess::Running)
        QThread::msleep(20);
    return QFileInfo::exists(socket);
}

void PrivatePulse::Kill()
{
    if (daemon_.state() == QProcess::NotRunning)
        return;
    daemon_.kill(); // SIGKILL to this daemon's own process id
    // Waiting brings state() back to NotRunning, which a later Start on the same daemon_ needs.
    daemon_.waitForFinished(5000);
}

} // namespace zorvik::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/TerminationSignals.h"

#include "common/StopSignalList.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zorvik::ui {

namespace {

// [0] is read by the event loop, [1] written by the handler.
int gPipe[2] = {-1, -1};

void OnSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up; nothing else is safe to do here.
    [[maybe_unused]] const ssize_t written = ::write(gPipe[1], &byte, 1);
    errno = savedErrno;
}

void ClosePipe()
{
    for (int& end : gPipe) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

void RestoreDefaults()
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signal : kStopSignals)
        ::sigaction(signal, &action, nullptr);
}

// Leaves nothing half set up behind.
[[noreturn]] void Fail(const char* what)
{
    const int error = errno;
    RestoreDefaults();
    ClosePipe();
    throw std::system_error(error, std::generic_category(), what);
}

} // namespace

TerminationSignals::TerminationSignals(std::function<int()> close, QObject* parent)
    : QObject(parent), close_(std::move(close))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gPipe) != 0)
        Fail("cannot create the signal pipe");
    if (::fcntl(gPipe[1], F_SETFL, O_NONBLOCK) != 0)
        Fail("cannot make the signal pipe non-blocking");
    notifier_ = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::Received);

    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kStopSignals)
        if (::sigaction(signal, &action, nullptr) != 0)
            Fail("cannot install a signal handler");
}

TerminationSignals::~TerminationSignals()
{
    RestoreDefaults();
    delete notifier_;
    ClosePipe();
}

void TerminationSignals::Received()
{
    char bytes[16];
    [[maybe_unused]] const ssize_t read = ::read(gPipe[0], bytes, sizeof bytes);
    // Every event loop ends, the nested one of a waiting message box too.
    QCoreApplication::exit(close_());
}

} // namespace zorvik::ui

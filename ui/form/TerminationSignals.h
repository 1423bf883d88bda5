// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGTERM, SIGINT and SIGHUP close the window as its close button does, so
// the rendered file goes and the settings are saved, and end the program
// with the status the closing gives. The signal handler only writes a byte
// into a pipe; the window is closed from the event loop, also from the
// nested loop of a message box that waits for a click, which the exit ends.

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace zorvik::ui {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // close: closes the window without waiting for anyone and returns the
    // exit status. Throws std::system_error when the pipe or a handler
    // cannot be set up.
    explicit TerminationSignals(std::function<int()> close, QObject* parent = nullptr);
    ~TerminationSignals() override;

private:
    void Received();

    std::function<int()> close_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace zorvik::ui

#pragma once
// SIGTERM, SIGINT and SIGHUP close the window as its close button does, so
// the rendered file goes and the settings are saved. The signal handler
// only writes a byte into a pipe; the window is closed from the event loop.

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace zorvik::ui {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Throws std::system_error when the pipe or a handler cannot be set up.
    explicit TerminationSignals(QWidget& window);
    ~TerminationSignals() override;

private:
    void Received();

    QWidget& window_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace zorvik::ui

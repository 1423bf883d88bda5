// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the window's failure messages go. The window shows them in a message
// box; tests put a reporter in its place that records them.

#include <QString>

class QWidget;

namespace zorvik::ui {

class MessageReporter {
public:
    virtual ~MessageReporter() = default;
    virtual void Report(const QString& message) = 0;
};

// A modal warning box over the window, captioned with the program's name.
class MessageBoxReporter : public MessageReporter {
public:
    explicit MessageBoxReporter(QWidget* parent) : parent_(parent) {}
    void Report(const QString& message) override;

private:
    QWidget* parent_;
};

} // namespace zorvik::ui

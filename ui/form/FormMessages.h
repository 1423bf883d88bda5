// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's one way to tell the user something: a message goes to the
// reporter, or to standard error once nobody is there to click (closing
// for a termination signal); a handler's failure becomes one message.

#include <QString>

#include <functional>

namespace zorvik::ui {

class MessageReporter;

class FormMessages {
public:
    explicit FormMessages(MessageReporter& reporter) : reporter_(reporter) {}

    void Show(const QString& message);
    // Runs a handler's body; every failure becomes one message to the user.
    void Guarded(const std::function<void()>& body);
    // From now on the messages go to standard error.
    void SetUnattended() { unattended_ = true; }

private:
    MessageReporter& reporter_;
    bool unattended_ = false;
};

} // namespace zorvik::ui

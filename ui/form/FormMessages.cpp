// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/FormMessages.h"

#include "common/Error.h"
#include "ui/form/MessageReporter.h"
#include "ui/form/WindowMessages.h"

#include <QTextStream>

#include <exception>

namespace zorvik::ui {

// Sends messages to one of two outlets, chosen anew at each call, and turns exceptions from a
// handler into such messages.
void FormMessages::Show(const QString& message)
{
    if (unattended_)
        QTextStream(stderr) << "zorvik: " << message << '\n';
    else
        reporter_.Report(message);
}

void FormMessages::Guarded(const std::function<void()>& body)
{
    try {
        // Handlers are tried in order, so Error gets its own wording before the general case.
        body();
    } catch (const Error& error) {
        Show(WindowMessages::For(error));
    } catch (const std::exception& error) {
        Show(WindowMessages::ForInternal(error));
    }
}

} // namespace zorvik::ui

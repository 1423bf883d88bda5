// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/MessageReporter.h"

#include <QMessageBox>

namespace zorvik::ui {

// Shows a failure to the user and returns only once the box is closed.
void MessageBoxReporter::Report(const QString& message)
{
    QMessageBox::warning(parent_, QStringLiteral("Zorvik"), message);
}

} // namespace zorvik::ui

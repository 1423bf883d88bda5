// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/ProtocolPage.h"

#include "ui/form/CoreText.h"
#include "ui/form/TextFiles.h"
#include "ui/widgets/Controls.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace zorvik::ui {

// Shows a growing protocol in a read-only field and saves it as text through the shared file
// commands. Clear empties the field and Append adds to its end.
ProtocolPage::ProtocolPage(const PageServices& services) : services_(services)
{
    CompProtocol = NewMemo(this, "CompProtocol", {4, 4, 461, 190}, true);
    // Read-only rather than disabled: a long protocol can be scrolled and read.
    CompProtocol->setReadOnly(true);
    CompProtocol->setAccessibleName(tr("Протокол соревнования"));
    SaveProtocol = NewButton(this, "SaveProtocol", tr("Со&хранить"), {372, 199, 93, 25});
    connect(SaveProtocol, &QPushButton::clicked, this, [this] {
        services_.textFiles.Save(window(), QStringLiteral("Complog.txt"), DocumentText(*CompProtocol->document()));
    });
}

void ProtocolPage::Clear()
{
    CompProtocol->clear();
}

void ProtocolPage::Append(const QString& text)
{
    // The text goes in through a cursor because appendPlainText would begin a new paragraph at
    // every call, while a piece here may continue the last line.
    QTextCursor cursor(CompProtocol->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

} // namespace zorvik::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text files as the program reads and writes them: Windows-1251 bytes with
// CR LF line breaks, nothing added at the end. Reading also takes UTF-8
// and UTF-16 files (see TextFileToCp1251).

#include "settings/TransmissionSettings.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace zorvik::ui {

// The whole file as the memos hold it ("\n" line breaks), read as
// zorvik::ReadTextFile reads a plain file. Throws zorvik::Error. `unkept`,
// when given, receives how many characters Windows-1251 lacks: the text
// holds spaces in their place.
QString ReadTextFile(const QString& path, qsizetype* unkept = nullptr);

// Writes the text as WriteFileAtomically does, so a failure leaves any old
// file as it was and a link stays a link. Throws zorvik::Error(FileWrite).
void WriteTextFile(const QString& path, const QString& text);

// The name the save dialog proposes for the current text: the text number
// with "Авто" ("0417.txt"), "*.txt" otherwise.
QString ProposedTextName(const TransmissionSettings& settings);

class FileDialogs;
class FormMessages;

// The window's commands on text files: a file chosen in the dialog, read or
// written, and every failure told in one message.
class TextFileCommands {
    Q_DECLARE_TR_FUNCTIONS(TextFileCommands)
public:
    TextFileCommands(FileDialogs& dialogs, FormMessages& messages) : dialogs_(dialogs), messages_(messages) {}

    // Asks for a text file and gives its text to `show`, which answers what
    // to tell of it, if anything: that comes in one message with what the
    // reading found. A file that cannot be read leaves the text as it was.
    void Open(QWidget* parent, const std::function<QString(const QString&)>& show);
    // Asks where to save `text`, proposing `proposedName`.
    void Save(QWidget* parent, const QString& proposedName, const QString& text);

private:
    FileDialogs& dialogs_;
    FormMessages& messages_;
};

} // namespace zorvik::ui

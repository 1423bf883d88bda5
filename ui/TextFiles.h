#pragma once
// Text files as the program reads and writes them: Windows-1251 bytes with
// CR LF line breaks, nothing added at the end. Reading also takes UTF-8
// files (decoded when they are valid UTF-8 with non-ASCII bytes).

#include "settings/TransmissionSettings.h"

#include <QString>

namespace zorvik::ui {

// The whole file as the memos hold it ("\n" line breaks). Throws
// zorvik::Error(FileRead) naming the file, also for a file above 16 MB.
// `unkept`, when given, receives how many characters of a UTF-8 file
// Windows-1251 lacks: the text holds spaces in their place.
QString ReadTextFile(const QString& path, qsizetype* unkept = nullptr);

// Writes the text through a temporary file and a rename, so a failure
// leaves any old file as it was. Throws zorvik::Error(FileWrite).
void WriteTextFile(const QString& path, const QString& text);

// The name the save dialog proposes for the current text: the text number
// with "Авто" ("0417.txt"), "*.txt" otherwise.
QString ProposedTextName(const TransmissionSettings& settings);

} // namespace zorvik::ui

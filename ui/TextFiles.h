// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text files as the program reads and writes them: Windows-1251 bytes with
// CR LF line breaks, nothing added at the end. Reading also takes UTF-8
// and UTF-16 files (see TextFileToCp1251).

#include "settings/TransmissionSettings.h"

#include <QString>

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

} // namespace zorvik::ui

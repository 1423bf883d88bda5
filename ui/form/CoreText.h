// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The boundary between the window's Unicode text and the core's
// Windows-1251 bytes. Line breaks are "\n" in the controls and "\r\n" in the
// core, as in the files the program writes.

#include <QString>

#include <string>

class QTextDocument;

namespace zorvik::ui {

// Characters that Windows-1251 lacks become spaces (separators).
std::string ToCore(const QString& text);
QString FromCore(const std::string& bytes);

// The text of an edit exactly as typed: unlike toPlainText() it keeps
// no-break spaces, which are a character of Windows-1251 (0xA0).
QString DocumentText(const QTextDocument& document);

} // namespace zorvik::ui

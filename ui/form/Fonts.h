// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's fonts, in pixel sizes so that the fixed layout holds at every
// scale factor. Sans and monospaced faces that cover Cyrillic.

#include <QFont>

namespace zorvik::ui {

QFont SansFont(int pixelSize);       // labels, buttons, indicator digits
QFont MonospaceFont(int pixelSize);  // the memos
QFont TitleFont(int pixelSize);      // the product name

} // namespace zorvik::ui

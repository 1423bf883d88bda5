// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Russian mnemonics on the Latin layout: Alt with the key that carries the
// underlined Cyrillic letter (Alt+G for «&Пуск», the key of П on the
// standard Russian layout) works as Alt with the letter itself does, as
// desktop programs let it.

class QWidget;

namespace zorvik::ui {

// The Latin key of every Cyrillic mnemonic of the buttons of `window`
// becomes a shortcut of its button as well; once, after the window is built.
void AddLatinMnemonics(QWidget* window);

// The key of the standard Russian layout's letter on the Latin (QWERTY)
// layout: Qt::Key_G for П; 0 for a character that is no Russian letter.
int LatinKeyOf(char16_t cyrillic);

} // namespace zorvik::ui

// SPDX-License-Identifier: GPL-3.0-or-later
// Cyrillic has no published Koch order, so this one is made from the classic
// Latin order (LatinClassicLadder.cpp) through the Morse signs the two
// alphabets share: each Latin letter gives way to the Cyrillic letter of the
// same sign, in the same place, so the sounds come in the order that has
// proved itself (К for K, М for M, Р for R, С for S, У for U, А for A, П for
// P, Т for T, Л for L, О for O, В for W, И for I, Н for N, Й for J, Е for E,
// Ф for F, Ы for Y, Ж for V, Г for G, Щ for Q, З for Z, Х for H, Б for B, Ц
// for C, Д for D, Ь for X). The five letters whose signs the Latin letters
// do not use (Ю ..--, Я .-.-, Ч ---., Ш ----, Э ..-..) follow, and then the
// figures and signs in the order the classic ladder teaches them, for
// learners who want the whole set of a Russian-language message.

#include "course/KochLadder.h"

namespace zorvik::course {

// Windows-1251: К М Р С У А П Т Л О В И Н Й Е Ф Ы Ж Г Щ З Х Б Ц Д Ь, Ю Я Ч Ш Э.
extern const std::string_view kCyrillicOrder = "\xCA\xCC\xD0\xD1\xD3\xC0\xCF\xD2\xCB\xCE\xC2\xC8\xCD\xC9\xC5\xD4"
                                               "\xDB\xC6\xC3\xD9\xC7\xD5\xC1\xD6\xC4\xDC"
                                               "\xDE\xDF\xD7\xD8\xDD"
                                               ".0,5/938?42716";

} // namespace zorvik::course

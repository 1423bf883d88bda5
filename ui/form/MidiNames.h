// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the 128 General MIDI programs and of the notes, in the
// window's language.

#include <QString>

namespace zorvik::ui {

// "71 Кларнет": the program's number as the indicator counts it (from 0)
// and its General MIDI name; the number alone outside 0..127.
QString InstrumentText(int program);

// "До♯5, 554 Гц": the note's name and octave (note 60 is До4) and its
// equal-tempered frequency (A4 = 440 Hz at note 69), in whole hertz.
QString ToneText(int note);

} // namespace zorvik::ui

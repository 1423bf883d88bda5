// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A held note made into a tone of an exact sounding length. FluidSynth ends
// a note only on a 64-frame block edge, so the note is rendered held past
// its end and released here: brought to one level from the attack on, then
// faded out over 2 ms from the output sample where the envelope detector
// measures the tone's sounding length nearest its nominal length.

#include <vector>

namespace zorvik {

// How long a note of that many seconds must be held for its release.
double HeldSecondsFor(double seconds);

// The tone from a note held at least HeldSecondsFor(seconds), mono at rate,
// starting at its note-on.
std::vector<float> ReleasedAtLength(std::vector<float> held, double rate, int key, double seconds);

} // namespace zorvik

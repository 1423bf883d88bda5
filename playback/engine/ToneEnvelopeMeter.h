// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Measures keyed tones in rendered audio through their envelope: a detector
// (centred mean power over a short window) finds where each tone rises
// through and falls back through half its steady power, and a comparison
// against the score says how far each edge lies from its ideal time. The
// tone bank measures each rendered tone's sounding length with it, the tone
// shaper its probe; the timing tests and the sound benchmark measure whole
// texts the same way.

#include "playback/engine/MidiScore.h"

#include <vector>

namespace zorvik {

struct ToneEdges {
    double onset = 0;  // seconds
    double offset = 0; // seconds
};

// Tones in mono audio at sampleRate; gaps and tones shorter than a
// millisecond are taken for ripple of the envelope.
std::vector<ToneEdges> DetectTones(const std::vector<float>& mono, double sampleRate, double windowSeconds = 0.004);

// The mean power of the samples around each one, over a window of that
// many samples centred on it (cut where the audio begins or ends).
std::vector<double> CentredMeanPower(const std::vector<float>& mono, int window);

// The detector's envelope of some audio, read against any threshold: for
// a part of audio whose own level would set another, or for one envelope
// read against several.
class ToneEnvelope {
public:
    ToneEnvelope(const std::vector<float>& mono, double sampleRate, double windowSeconds);
    // Half the power the tones hold, the threshold DetectTones takes.
    double HalfSteadyPower() const;
    std::vector<ToneEdges> TonesAbove(double threshold) const;

private:
    std::vector<double> power_;
    double sampleRate_;
};

// A window long enough for a note: 4 ms, or two periods of a low note, whose
// power would otherwise ripple through the threshold.
double DetectionWindow(int key);

struct TimingReport {
    bool matched = false;             // as many tones detected as the score has notes
    double latency = 0;               // the smallest onset delay: output latency plus attack;
                                      // negative when a tone starts early
    double onsetSpread = 0;           // largest minus smallest onset delay
    double worstOnsetFromMean = 0;    // largest |onset delay - mean delay|
    double worstLengthError = 0;      // largest |sounding length - nominal length|
    double meanLengthError = 0;
    double onsetDrift = 0;            // mean delay of the last tenth minus that of the first tenth
};

// Compares the tones with the score's notes in order (all in seconds).
TimingReport CompareTones(const std::vector<ToneEdges>& tones, const MidiScore& score);

} // namespace zorvik

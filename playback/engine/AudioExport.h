// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Offline rendering of MIDI texts to an audio file, much faster than real
// time and with the same chain as the players: tones rendered once and
// placed by the mixer at the file's rate, the noise looping under them.
//
//   zorvik::ExportRequest request;
//   request.parts = {{"first.mid", 0}, {"second.mid", 60}}; // a minute between
//   request.noiseFile = "noise.wav";                          // optional
//   request.output = "lesson.flac";                           // .wav .flac .ogg .mp3
//   zorvik::ExportAudio(request, [](double done) { /* 0..1 */ });
//
// The file appears only when complete: it is written beside the target
// under a temporary name and renamed at the end.

#include "playback/engine/MixStage.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace zorvik {

struct ExportPart {
    std::filesystem::path midiFile;
    double pauseBefore = 0; // seconds of silence (with the noise) before the text
};

struct ExportRequest {
    std::vector<ExportPart> parts;
    double pauseAfter = 0;          // seconds after the last text
    std::filesystem::path noiseFile; // empty for none; loops for the whole file
    std::filesystem::path output;   // the format follows the extension
    int sampleRate = 44100;
    std::filesystem::path soundFont; // empty for Debian's default
    // The stage the mix passes through (a band), made once the texts and
    // the noise are ready; none when empty.
    std::function<std::shared_ptr<MixStage>(const StageSource& source)> stage;
    // Where the tones' probe results are kept between runs, and the rendered
    // tones beside them, shared with the players; empty for nowhere
    // (ToneShapeCache::DefaultFile for the user's).
    std::filesystem::path toneShapeCache;
};

// Called now and then with the fraction done, from the calling thread.
using ExportProgress = std::function<void(double fraction)>;

// Throws Error for an unreadable input, an unsupported extension or a
// failed write (then no file is left behind).
void ExportAudio(const ExportRequest& request, const ExportProgress& progress = {});

} // namespace zorvik

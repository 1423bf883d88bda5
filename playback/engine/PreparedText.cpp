// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/PreparedText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zorvik {

// Walks the notes and the program changes side by side, which needs both in time order, and asks
// the bank for each note's tone. Placements hold plain pointers, so the text shares ownership of
// each distinct tone.
PreparedText PrepareText(const MidiScore& score, ToneBank& bank)
{
    PreparedText text;
    const double rate = bank.OutputRate();
    std::array<int, 16> program{}; // General MIDI starts every channel on program 0
    std::size_t nextProgram = 0;
    for (const MidiNote& note : score.notes) {
        // A change at the very moment a note starts already applies to that note.
        while (nextProgram < score.programs.size() && score.programs[nextProgram].time <= note.start) {
            program[score.programs[nextProgram].channel] = score.programs[nextProgram].program;
            ++nextProgram;
        }
        std::shared_ptr<const Tone> tone = bank.ToneFor(program[note.channel], note.key, note.velocity, note.length);
        const std::int64_t frame = std::llround(note.start * rate);
        text.placements.push_back({frame, tone.get()});
        text.lengthFrames = std::max(text.lengthFrames, frame + static_cast<std::int64_t>(tone->size()));
        if (std::find(text.tones.begin(), text.tones.end(), tone) == text.tones.end())
            text.tones.push_back(std::move(tone));
    }
    // A score that lasts beyond its last tone keeps its closing silence.
    text.lengthFrames = std::max<std::int64_t>(text.lengthFrames, std::llround(score.duration * rate));
    return text;
}

// Tones count once per placement, so a repeated one weighs more, and gaps between notes do not
// count. Samples 0.5 and -0.5 give 0.25.
double SoundingPower(const std::vector<std::shared_ptr<const PreparedText>>& texts)
{
    double sum = 0;
    double samples = 0;
    for (const auto& text : texts)
        for (const TonePlacement& placement : text->placements) {
            for (const float sample : *placement.tone)
                sum += static_cast<double>(sample) * sample;
            samples += static_cast<double>(placement.tone->size());
        }
    return samples > 0 ? sum / samples : 0;
}

} // namespace zorvik

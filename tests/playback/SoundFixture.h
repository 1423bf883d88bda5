// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the sound tests: a scratch folder per test, rendering a
// Morse text offline through the export chain and reading sound files back.

#include "MorseMidiFixture.h"

#include "playback/engine/MidiScore.h"

#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace zorvik::test {

struct Sound {
    std::vector<float> mono; // the left channel (the text is centred)
    double sampleRate = 0;
    int channels = 0;
};

Sound ReadSound(const std::filesystem::path& path);

// Lets queued events (the players' end events among them) arrive for a while.
void Settle(int milliseconds = 150);

// A WAV of white noise at the given amplitude; format is a libsndfile format.
void WriteNoise(const std::filesystem::path& path, int sampleRate, int channels, int format, double seconds,
                float amplitude);

class SoundTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path Scratch(const std::string& name) const { return folder_ / name; }
    // Writes the text as MIDI into the scratch folder, named after it.
    QString Midi(const MorseText& text) const;
    // Writes the text as MIDI and exports it (with the noise when given).
    Sound Export(const MorseText& text, const std::filesystem::path& noise = {});
    MidiScore ScoreOf(const MorseText& text) const;

private:
    std::filesystem::path folder_;
};

} // namespace zorvik::test

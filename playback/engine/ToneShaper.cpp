// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/ToneShaper.h"

#include "playback/engine/SoundLog.h"
#include "playback/engine/ToneEnvelopeMeter.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace zorvik {

namespace {

constexpr float kTargetAttack = -9600; // timecents: 2^(-9600/1200) s, about 4 ms
constexpr int kLargestOffset = 3200;
constexpr int kOffsetStep = 100;
constexpr float kTargetPeak = 0.5f; // -6 dBFS
constexpr int kLargestKeyShift = 24;

// Probe notes: a fast dot, dots and dashes of middle speeds, a slow dash;
// each starts on a block edge, gaps as long as the notes before them.
MidiScore ProbeScore(int key)
{
    MidiScore score;
    double time = 0.01;
    for (double length : {0.018, 0.054, 0.07, 0.21, 0.4}) {
        score.notes.push_back({time, length, 0, static_cast<std::uint8_t>(key), 100});
        time += 2 * length;
    }
    score.duration = time;
    return score;
}

std::vector<float> RenderProbe(Synthesiser& synth, const NoteSchedule& schedule)
{
    std::vector<float> left(static_cast<std::size_t>(schedule.lengthFrames + 16 * kSynthBlock));
    std::vector<float> right(left.size());
    std::size_t next = 0;
    for (std::size_t frame = 0; frame + kSynthBlock <= left.size(); frame += kSynthBlock) {
        while (next < schedule.commands.size() && schedule.commands[next].frame <= static_cast<std::int64_t>(frame))
            synth.Apply(schedule.commands[next++]);
        synth.Render(&left[frame], &right[frame], kSynthBlock);
    }
    return left;
}

struct Trial {
    ToneShape shape;
    double cost = std::numeric_limits<double>::infinity();
};

// The tones' worst timing error in seconds, their lengths taken from the
// mean (the tone bank sets each tone's length itself), or infinity when a
// tone is lost.
Trial Judge(const std::vector<float>& audio, const MidiScore& score, const ToneShape& shape, double sampleRate)
{
    const auto tones = DetectTones(audio, sampleRate, DetectionWindow(score.notes.front().key));
    const TimingReport report = CompareTones(tones, score);
    Trial trial;
    if (!report.matched)
        return trial;
    double worstLength = 0;
    for (std::size_t i = 0; i < tones.size(); ++i) {
        const double lengthError = tones[i].offset - tones[i].onset - score.notes[i].length;
        worstLength = std::max(worstLength, std::abs(lengthError - report.meanLengthError));
    }
    trial.shape = shape;
    trial.cost = worstLength + report.onsetSpread;
    return trial;
}

} // namespace

ToneShape ToneShaper::ShapeFor(int program, int key)
{
    const auto found = shapes_.find({program, key});
    if (found != shapes_.end())
        return found->second;
    if (cache_)
        if (const std::optional<ToneShape> cached = cache_->Find(program, key)) {
            PlayOnce(program, key, *cached);
            return shapes_[{program, key}] = *cached;
        }
    const ToneShape shape = Probe(program, key);
    if (cache_)
        cache_->Store(program, key, shape);
    return shapes_[{program, key}] = shape;
}

void ToneShaper::PlayOnce(int program, int key, const ToneShape& shape)
{
    synth_.Silence();
    synth_.Apply({0, SynthCommand::Kind::Program, 0, static_cast<std::uint8_t>(program), 0});
    synth_.ShapeChannel(0, shape);
    MidiScore score;
    score.notes.push_back({0.01, 0.018, 0, static_cast<std::uint8_t>(std::clamp(key + shape.keyShift, 0, 127)), 100});
    score.duration = 0.05;
    RenderProbe(synth_, ScheduleScore(score, synth_.SampleRate()));
    synth_.Silence();
}

std::optional<ToneShape> ToneShaper::Level(ToneShape shape, const NoteSchedule& schedule)
{
    // The attenuation's effect is not exactly the nominal centibels, so a
    // second pass corrects the first.
    for (int pass = 0; pass < 2; ++pass) {
        synth_.ShapeChannel(0, shape);
        const std::vector<float> audio = RenderProbe(synth_, schedule);
        float peak = 0;
        for (float sample : audio)
            peak = std::max(peak, std::abs(sample));
        if (peak <= 0)
            return std::nullopt;
        shape.attenuation += static_cast<float>(200 * std::log10(peak / kTargetPeak));
    }
    return shape;
}

ToneShape ToneShaper::Probe(int program, int key)
{
    qCInfo(soundLog, "probing program %d, key %d", program, key);
    // A preset may have no sample for the highest keys: then a lower key,
    // tuned up by as many semitones, sounds the same pitch.
    for (int keyShift = 0; key + keyShift >= 0 && keyShift >= -kLargestKeyShift; keyShift -= 12)
        if (const auto shape = ProbeShifted(program, key, keyShift))
            return *shape;
    return ToneShape{};
}

std::optional<ToneShape> ToneShaper::ProbeShifted(int program, int key, int keyShift)
{
    synth_.Silence();
    synth_.Apply({0, SynthCommand::Kind::Program, 0, static_cast<std::uint8_t>(program), 0});
    ToneShape shape;
    shape.keyShift = keyShift;
    key += keyShift;
    shape.attackOffset = kTargetAttack - synth_.PresetGenerator(0, key, GEN_VOLENVATTACK);
    shape.tremoloOffset = -synth_.PresetGenerator(0, key, GEN_MODLFOTOVOL);
    const MidiScore score = ProbeScore(key);
    const NoteSchedule schedule = ScheduleScore(score, synth_.SampleRate());
    Trial best;
    best.shape = shape;
    for (int offset = 0; offset <= kLargestOffset; offset += kOffsetStep) {
        shape.startOffset = offset;
        synth_.ShapeChannel(0, shape);
        const Trial trial = Judge(RenderProbe(synth_, schedule), score, shape, synth_.SampleRate());
        if (trial.cost < best.cost)
            best = trial;
    }
    const std::optional<ToneShape> result = Level(best.shape, schedule);
    synth_.Silence();
    return result;
}

} // namespace zorvik

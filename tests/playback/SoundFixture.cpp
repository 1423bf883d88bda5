// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundFixture.h"

#include "playback/engine/AudioExport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <sndfile.h>

#include <unistd.h>

#include <random>

namespace zorvik::test {

// Gives each sound test a scratch folder and turns Morse texts into MIDI files, scores or rendered
// samples. SetUp must run before Midi or Export, as both build their paths from the folder it
// makes. Export writes a MIDI file, runs the export chain on it and hands the result to ReadSound,
// which keeps the first channel of each frame. A sound file that cannot be opened throws.
Sound ReadSound(const std::filesystem::path& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        throw std::runtime_error("cannot read " + path.string() + ": " + sf_strerror(nullptr));
    std::vector<float> interleaved(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t read = sf_readf_float(file, interleaved.data(), info.frames);
    sf_close(file);
    Sound sound{{}, static_cast<double>(info.samplerate), info.channels};
    // Only the frames actually read are kept, even if the header promised more. Samples are
    // interleaved, so in stereo frame 3 has its first channel at index 6.
    for (sf_count_t frame = 0; frame < read; ++frame)
        sound.mono.push_back(interleaved[static_cast<std::size_t>(frame * info.channels)]);
    return sound;
}

void Settle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void WriteNoise(const std::filesystem::path& path, int sampleRate, int channels, int format, double seconds,
                float amplitude)
{
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        throw std::runtime_error("cannot write " + path.string() + ": " + sf_strerror(nullptr));
    // The fixed seed makes calls with the same arguments write the same noise.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> uniform(-amplitude, amplitude);
    // The cast comes before the channel factor, so the buffer holds whole frames: 0.5 s at 44100
    // Hz in stereo gives 22050 frames, or 44100 samples.
    std::vector<float> samples(static_cast<std::size_t>(seconds * sampleRate) * channels);
    for (float& sample : samples)
        sample = uniform(random);
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size() / channels));
    sf_close(file);
}

void SoundTest::SetUp()
{
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterised tests have slashes in their names, which would turn the one folder into nested
    // ones.
    for (char& c : name)
        if (c == '/')
            c = '_';
    // The process id keeps test runs of several checkouts apart.
    folder_ = std::filesystem::temp_directory_path() / ("zorvik-sound-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
}

void SoundTest::TearDown()
{
    std::error_code ignored;
    // With an error code passed in, a removal that fails does not throw out of the teardown.
    std::filesystem::remove_all(folder_, ignored);
}

QString SoundTest::Midi(const MorseText& text) const
{
    const auto path = Scratch(text.text + std::to_string(text.speed) + ".mid");
    WriteMorseMidi(text, path);
    return QString::fromStdString(path.string());
}

// Calls within a test share the same two file names; the sound is returned from memory, so a later
// call leaves earlier results unchanged.
Sound SoundTest::Export(const MorseText& text, const std::filesystem::path& noise)
{
    ExportRequest request;
    request.parts = {{Scratch("text.mid"), 0}};
    WriteMorseMidi(text, request.parts[0].midiFile);
    request.noiseFile = noise;
    request.output = Scratch("text.wav");
    ExportAudio(request);
    return ReadSound(request.output);
}

MidiScore SoundTest::ScoreOf(const MorseText& text) const
{
    return ReadMidiScore(MorseMidiBytes(text), "text.mid");
}

} // namespace zorvik::test

// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the sound engine for docs/performance.md: keying accuracy
// against FluidSynth's own file player, export speed, the delays of the
// real-time path on the null output, and peak memory.
//
//   build/default/bench/sound_bench [--quick]
//   build/default/bench/sound_bench --ladder   # the callsign ladder's Enter only

#include "FluidFilePlayer.h"

#include "morse/MidiWriter.h"
#include "playback/MediaPlayerText.h"
#include "playback/engine/AudioEngine.h"
#include "playback/engine/AudioExport.h"
#include "playback/engine/SoundFontLocator.h"
#include "playback/engine/ToneEnvelopeMeter.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <sndfile.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace zorvik;
using Clock = std::chrono::steady_clock;

// Measures the sound engine by writing short MIDI texts to scratch files and sending them through
// the export or the real-time player. Timing detects the tones in rendered audio and compares them
// with the notes read back from the same MIDI file, for FluidSynth's player and for the engine.
// ExportSpeed sets export times beside those of outside programs, while RealTimePath and
// LadderEnter time Open and Play. The stages share nothing but the scratch names, which later
// stages may write again and main removes at the end.
double Ms(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The process number keeps two runs at the same time apart, while the same name gives the same
// path throughout one run, which is how main finds the files again.
std::filesystem::path Scratch(const std::string& name)
{
    return std::filesystem::temp_directory_path() / ("zorvik-bench-" + std::to_string(getpid()) + "-" + name);
}

// Both framing flags are turned off here for every text of the benchmark. Calls with the same name
// share one path, so a caller must be done with a file before it writes the next under that name.
std::filesystem::path WriteText(const std::string& text, int speed, int program, const std::string& name)
{
    RenderParameters parameters;
    parameters.text = text;
    parameters.speed = speed;
    parameters.program = program;
    parameters.framing.HeadNeed = false;
    parameters.framing.CodaNeed = false;
    parameters.path = Scratch(name);
    WriteMidiFile(parameters);
    return parameters.path;
}

std::string Repeat(const std::string& group, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += group;
    return text;
}

std::vector<float> LeftChannel(const std::filesystem::path& path, double& rate)
{
    // libsndfile wants the structure zeroed before a file is opened for reading.
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    std::vector<float> interleaved(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(file, interleaved.data(), info.frames);
    sf_close(file);
    rate = info.samplerate;
    std::vector<float> left;
    // Frames are interleaved, so the step is the channel count: for stereo, samples 0, 2, 4 and so
    // on.
    for (std::size_t i = 0; i < interleaved.size(); i += static_cast<std::size_t>(info.channels))
        left.push_back(interleaved[i]);
    return left;
}

// Full scale, 1.0, gives 0 dB and a peak of 0.5 gives about -6. Silence or an empty list gives
// minus infinity.
double PeakDb(const std::vector<float>& samples)
{
    float peak = 0;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return 20 * std::log10(peak);
}

void Row(const char* player, int program, int speed, const TimingReport& report, double endDelay, double peak)
{
    // Without a match between tones and notes the figures mean nothing; the empty cells keep the
    // row at the table's eight columns.
    if (!report.matched) {
        std::printf("| %s | %d | %d | tones lost | | | | |\n", player, program, speed);
        return;
    }
    // The report and the end delay are in seconds and are turned into milliseconds here; the peak
    // is already in dB.
    std::printf("| %s | %d | %d | %.2f | %.2f | %.2f | %.0f | %.1f |\n", player, program, speed,
                report.onsetSpread * 1e3, report.worstOnsetFromMean * 1e3, report.worstLengthError * 1e3,
                endDelay * 1e3, peak);
}

void Timing(bool quick)
{
    std::printf("\n12 x PARIS, note 73, pause factor 3, TimGM6mb; times in ms, level in dBFS\n\n");
    std::printf("| player | program | cpm | onset spread | worst onset from mean | worst length error | end "
                "reported after last tone | peak |\n|---|---|---|---|---|---|---|---|\n");
    const std::string text = Repeat("PARIS ", 12);
    const std::vector<int> speeds = quick ? std::vector{100} : std::vector{20, 100, 250, 399};
    for (int speed : speeds) {
        const auto midi = WriteText(text, speed, 70, "reference.mid");
        // The notes are read back from the file just written, so both players are judged by what
        // the MIDI file says and not by the speed asked for.
        const MidiScore score = ReadMidiFile(midi);
        const bench::ReferenceRender reference = bench::RenderWithFluidPlayer(midi, LocateSoundFont({}));
        // Takes the last note in the list as the one that ends last, so the score must hold at
        // least one note.
        const double lastEnd = score.notes.back().start + score.notes.back().length;
        Row("FluidSynth's player", 70, speed,
            CompareTones(DetectTones(reference.left, reference.sampleRate), score), reference.endReported - lastEnd,
            PeakDb(reference.left));
    }
    // The reference above is rendered with program 70 only; the engine goes through four programs
    // at each speed.
    for (int program : {70, 19, 73, 80}) {
        for (int speed : speeds) {
            ExportRequest request;
            request.parts = {{WriteText(text, speed, program, "text.mid"), 0}};
            request.output = Scratch("text.wav");
            ExportAudio(request);
            const MidiScore score = ReadMidiFile(request.parts[0].midiFile);
            double rate = 0;
            const std::vector<float> left = LeftChannel(request.output, rate);
            const double lastEnd = score.notes.back().start + score.notes.back().length;
            // A file of 12.35 s whose last tone ends at 12.20 s gives 12.25 s here, and so a delay
            // of 50 ms.
            const double end = static_cast<double>(left.size()) / rate - 0.1; // less the export's release tail
            Row("zorvik", program, speed, CompareTones(DetectTones(left, rate), score), end - lastEnd, PeakDb(left));
        }
    }
}

// Seconds a command takes, or a negative number when it fails.
double TimeCommand(const std::string& command)
{
    // The time includes starting the shell. Callers test for a result above zero, so a missing
    // program and a failed one look the same to them.
    const auto start = Clock::now();
    return std::system(command.c_str()) == 0 ? Ms(Clock::now() - start) / 1000 : -1;
}

void ExportSpeed()
{
    ExportRequest request;
    // Two hundred words at 20 words a minute make roughly ten minutes of sound; the exact length
    // is read from the file in the next line.
    request.parts = {{WriteText(Repeat("PARIS ", 200), 100, 70, "long.mid"), 0}};
    const double seconds = ReadMidiFile(request.parts[0].midiFile).duration;
    for (const char* extension : {"wav", "flac", "mp3"}) {
        request.output = Scratch(std::string("long.") + extension);
        const auto start = Clock::now();
        ExportAudio(request);
        const double took = Ms(Clock::now() - start) / 1000;
        std::printf("export %.0f s of sound to %s: %.2f s, %.0f x real time\n", seconds, extension, took,
                    seconds / took);
        // Removed at once, as these outputs are not in main's list.
        std::filesystem::remove(request.output);
    }
    // The same length of a plain sine written by sox, as a yardstick for the WAV export.
    const auto sine = Scratch("sine.wav");
    // Rate, channels and sample size are given in full so that sox's defaults play no part; -n
    // means that there is no input file.
    const double sox = TimeCommand("sox -n -r 44100 -c 2 -b 16 " + sine.string() + " synth " +
                                   std::to_string(seconds) + " sine 700 2>/dev/null");
    if (sox > 0)
        std::printf("sox writing a %.0f s sine to WAV: %.2f s, %.0f x real time\n", seconds, sox, seconds / sox);
    std::filesystem::remove(sine);
    // The same text made into an MP3 by ebook2cw (Debian's package), the
    // yardstick for the MP3 export: 100 characters per minute of PARIS is
    // 20 words per minute.
    const auto words = Scratch("long.txt");
    std::ofstream(words) << Repeat("PARIS ", 200);
    // 554 Hz is the pitch of MIDI note 73, the note named in the timing table.
    const double ebook2cw = TimeCommand("ebook2cw -w 20 -f 554 -s 44100 -o " + Scratch("ebook2cw").string() + " " +
                                        words.string() + " >/dev/null 2>&1");
    if (ebook2cw > 0)
        std::printf("ebook2cw writing the same text to MP3: %.2f s, %.0f x real time\n", ebook2cw, seconds / ebook2cw);
    else
        std::printf("ebook2cw writing the same text to MP3: not measured (ebook2cw is not installed)\n");
    // ebook2cw adds a chapter number and the extension to the name it is given.
    std::filesystem::remove(Scratch("ebook2cw0000.mp3"));
    std::filesystem::remove(words);
}

// The engine started and a first text opened, as zorvik-cli play does it,
// with the tone cache cold (probing) or warm (read from the file).
void FirstOpen(const char* what, const std::filesystem::path& cache)
{
    // Each call builds an engine of its own, so nothing but the cache file passes from one call to
    // the next. The second figure is the total less the start, and it includes making the player
    // and writing the MIDI file: 90 ms in all with a start of 60 ms is shown as 30 ms.
    const auto start = Clock::now();
    AudioEngine engine({.soundFont = {}, .driver = "null", .toneShapeCache = cache});
    engine.Start();
    const double started = Ms(Clock::now() - start);
    MediaPlayerText player(engine);
    player.SetFileName(QString::fromStdString(WriteText("PARIS", 100, 70, "first.mid").string()));
    player.Open();
    std::printf("start (SoundFont, output) %.1f ms, then first Open %s %.1f ms\n", started, what,
                Ms(Clock::now() - start) - started);
}

void RealTimePath()
{
    const auto cache = Scratch("tone-shapes.tsv");
    // The order matters: the path is new to this run, so the first call finds no cache and the
    // second finds what the first one left.
    FirstOpen("with a cold tone cache (probe and tones)", cache);
    FirstOpen("with a warm tone cache (tones only)", cache);
    std::filesystem::remove(cache);

    AudioEngine engine({.soundFont = {}, .driver = "null"});
    MediaPlayerText player(engine);
    player.SetFileName(QString::fromStdString(WriteText("PARIS", 250, 70, "first.mid").string()));
    // This Open is not timed; it gets the work for the program and note done, so that the next one
    // shows only what a further text costs.
    player.Open();
    player.SetFileName(QString::fromStdString(WriteText("PARIS PARIS", 250, 70, "second.mid").string()));
    // The second file is already written and set, so only Open itself is timed.
    const auto again = Clock::now();
    player.Open();
    std::printf("later Open of a text with the same program and note: %.2f ms\n", Ms(Clock::now() - again));

    bool ended = false;
    Clock::time_point endedAt;
    // The time is taken inside the handler, so the wait loop's own delay in noticing the flag is
    // not added.
    QObject::connect(&player, &MediaPlayer::Notify, [&] {
        ended = true;
        endedAt = Clock::now();
    });
    const auto play = Clock::now();
    player.Play();
    // Yielding instead of sleeping keeps the wait from rounding the figure up to a sleep interval.
    while (player.Position() == 0)
        std::this_thread::yield();
    // Positions count what the listener has heard, not what is rendered ahead.
    std::printf("Play to the first frame heard: %.2f ms (the output's queue: %.1f ms)\n", Ms(Clock::now() - play),
                engine.Granted().latencyMs);
    // The event loop has to be run by hand here, in turns of at most 1 ms, because main never
    // calls exec.
    while (!ended)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    // Length counts frames, so dividing by the output rate gives seconds. With 2400 ms of text and
    // the event 2450 ms after Play, 50 ms is printed.
    const double textSeconds = static_cast<double>(player.Length()) / engine.OutputRate();
    std::printf("end event after the text's last frame was heard (null output): %.1f ms\n",
                Ms(endedAt - play) - textSeconds * 1e3);
}

// The callsign ladder's Enter on the real-time path: the next call written
// and opened, then played until its first frame is rendered; at a speed not
// heard before (its tones rendered by the bank then) and again at that
// speed (its tones in the bank). What the learner hears comes one output
// buffer later.
void LadderEnter()
{
    AudioEngine engine({.soundFont = {}, .driver = "null"});
    MediaPlayerText player(engine);
    // The program and note probed once, as the ladder's first call does.
    player.SetFileName(QString::fromStdString(WriteText("K1ABC", 100, 70, "call.mid").string()));
    player.Open();
    // Both figures count from the same start, before the MIDI file is written, so the second
    // contains the first.
    const auto enter = [&](const char* call, int speed) {
        const auto start = Clock::now();
        player.SetFileName(QString::fromStdString(WriteText(call, speed, 70, "call.mid").string()));
        player.Open();
        const double opened = Ms(Clock::now() - start);
        player.Play();
        while (player.Position() == 0)
            std::this_thread::yield();
        const double rendered = Ms(Clock::now() - start);
        player.Stop();
        // Events left by this call are delivered now and do not fall into the next measurement.
        QCoreApplication::processEvents();
        return std::pair{opened, rendered};
    };
    std::vector<double> newOpen, newFirst, heardOpen, heardFirst;
    // Thirty speeds from 110 up, the last cut from 400 to 399. The opening call used 100, so none
    // of them has been played yet on this engine.
    for (int speed = 110; speed <= 400; speed += 10) {
        const auto [opened, first] = enter("UA3XYZ/P", std::min(speed, 399));
        newOpen.push_back(opened);
        newFirst.push_back(first);
        // Must follow the call above at the same speed: the text differs, but the speed, program
        // and note are those just used.
        const auto [openedAgain, firstAgain] = enter("DL1AB", std::min(speed, 399));
        heardOpen.push_back(openedAgain);
        heardFirst.push_back(firstAgain);
    }
    // Takes a copy because it sorts; with 30 values it returns the sixteenth smallest.
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    const auto largest = [](const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); };
    std::printf("ladder Enter at a new speed: Open %.2f ms (median, largest %.2f), first frame rendered %.2f ms "
                "(largest %.2f)\n",
                median(newOpen), largest(newOpen), median(newFirst), largest(newFirst));
    std::printf("ladder Enter at a speed heard before: Open %.2f ms (median, largest %.2f), first frame rendered "
                "%.2f ms (largest %.2f)\n",
                median(heardOpen), largest(heardOpen), median(heardFirst), largest(heardFirst));
    std::printf("the output's buffer before it is heard: %.1f ms\n", engine.Granted().latencyMs);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Either option is recognised only as the first argument, and --ladder skips all the other
    // stages.
    if (argc > 1 && std::strcmp(argv[1], "--ladder") == 0) {
        LadderEnter();
        return 0;
    }
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    // The quick option shortens only this table, to the single speed of 100; the stages after it
    // run in full.
    Timing(quick);
    std::printf("\n");
    ExportSpeed();
    RealTimePath();
    rusage usage{};
    // Read after the last stage, so it is the highest use over the whole run; Linux gives it in
    // kilobytes.
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory of this run: %.0f MB\n", usage.ru_maxrss / 1024.0);
    // The names must match those passed to WriteText and Scratch above. A file that is not there
    // is no error for remove.
    for (const char* name : {"reference.mid", "text.mid", "text.wav", "long.mid", "first.mid", "second.mid"})
        std::filesystem::remove(Scratch(name));
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// zorvik-cli calls: callsigns of a text number printed, the callsign
// ladder run on the terminal, or a pile-up exported with its list of calls.

#include "app/cli/CliOptions.h"
#include "app/cli/ProgressBar.h"
#include "app/cli/SoundStage.h"
#include "app/cli/StandardStreams.h"
#include "app/cli/Status.h"
#include "app/cli/StopSignals.h"
#include "app/cli/UsageError.h"
#include "callsigns/CallList.h"
#include "callsigns/CallsignGenerator.h"
#include "callsigns/Ladder.h"
#include "callsigns/PileupRecording.h"
#include "settings/SettingLimits.h"

#include <cstdio>
#include <iostream>
#include <ostream>

namespace zorvik::cli {

namespace {

// A line of the ladder's input that asks for the call once more, as F6 does
// in the window. No call can be a lone "?".
constexpr std::string_view kRepeatLine = "?";

// Without --region the calls come from the whole world. The names are matched exactly, in lower
// case.
CallRegion RegionOf(const CliOptions& options)
{
    const std::string region = options.Value("region").value_or("world");
    if (region == "world")
        return CallRegion::World;
    if (region == "europe")
        return CallRegion::Europe;
    if (region == "russia")
        return CallRegion::Russia;
    throw UsageError("--region takes world, europe or russia, not '" + region + "'");
}

// The calls of --list, or `count` generated from the text number.
std::vector<std::string> CallsOf(const CliOptions& options, int count)
{
    const CallOptions callOptions{RegionOf(options), !options.Has("no-portable")};
    if (const auto list = options.Value("list")) {
        // These options steer the generator, which a list bypasses; refusing them is better than
        // ignoring them silently.
        if (options.Has("region") || options.Has("no-portable") || options.Has("number"))
            throw UsageError("--list gives the calls: give it without --number, --region or --no-portable");
        std::vector<std::string> calls = list == "-" ? ParseCallList(ReadStandardInput(), "-")
                                                     : ReadCallList(*list, true);
        // A longer list is cut to its first `count` calls and a shorter one stays as it is: with a
        // count of 25, 30 calls become 25 and 10 remain 10.
        if (calls.size() > static_cast<std::size_t>(count))
            calls.resize(static_cast<std::size_t>(count));
        return calls;
    }
    return GenerateCalls(count, options.Settings().Number, callOptions);
}

// Prints one call a line in the output encoding, whether the calls are generated or read from
// --list.
int RunGenerateCalls(const CliOptions& options, std::ostream& out)
{
    for (const std::string& call : CallsOf(options, options.Number("count")))
        out << options.Encoded(call) << '\n';
    return 0;
}

// Sends a call, reads what was typed, prints the verdict and goes on until the ladder is finished
// or the input ends. The ladder holds the state: Answer moves it on, so Current and Speed must be
// asked again for each call.
int RunLadder(const CliOptions& options, std::ostream& out)
{
    if (options.Has("count"))
        throw UsageError("the ladder has " + std::to_string(kLadderCalls) + " calls: give it without --count");
    // An option that is not given compares unequal to "-", so this needs no separate test for a
    // missing --list.
    if (options.Value("list") == "-")
        throw UsageError("the ladder reads the typed calls from standard input: give --list a file");
    // A named object, so that it lives until the function returns; a temporary would be gone at
    // the end of this line.
    const StopSignals stopSignals;
    const TransmissionSettings& settings = options.Settings();
    // The calls are read or drawn before the sound is opened, so a bad list is reported without
    // starting the device.
    Ladder ladder(CallsOf(options, kLadderCalls),
                  {.startSpeed = RenderSpeed(settings, settings.Speed()),
                   .step = options.Number("step"),
                   .lowestSpeed = kLadderLowestSpeed,
                   .highestSpeed = kSpeedLimit.highest});
    const std::unique_ptr<CallSending> sender = LoadSoundStage().callSender(options);
    std::string typed;
    while (!ladder.Finished()) {
        sender->Send(ladder.Current(), ladder.Speed());
        // The tests run in this order for a reason: a line is read first, and Repeat is asked only
        // when that line is "?", so an ordinary answer uses up no repeat. When Repeat refuses, the
        // loop ends and the line is taken as the answer.
        while (std::getline(std::cin, typed) && NormalisedCall(typed) == kRepeatLine && ladder.Repeat())
            sender->Send(ladder.Current(), ladder.Speed());
        // A last line without a line feed still counts, because getline then sets only the
        // end-of-file flag, which this test does not see. It turns true when nothing could be
        // read.
        if (!std::cin)
            break; // the typing ended: the attempt stops here
        const LadderCall& call = ladder.Answer(ArgumentToCp1251(typed));
        // An empty answer is printed as "-", so each line keeps its six fields for a script that
        // splits at spaces. std::endl flushes, so a reader at the other end of a pipe has the
        // verdict before the next call is sent.
        out << ladder.Position() << ' ' << options.Encoded(call.sent) << ' '
            << (call.typed.empty() ? "-" : options.Encoded(call.typed)) << ' ' << call.speed << ' '
            << (call.right ? "right" : "wrong") << ' ' << call.points << std::endl;
    }
    const LadderResult result = ladder.Result();
    out << "Points: " << result.points << "  Top speed: " << result.topSpeed << '\n';
    // Ending the input early is no error: the points so far are printed, the note goes to the
    // status stream and the exit code stays 0.
    if (!result.finished)
        StatusOut(options) << "Stopped after " << result.calls.size() << " of " << ladder.Count() << " calls.\n";
    return 0;
}

// The pile-up as a recording: its calls printed as they start, and its
// sound in the file, which appears only when complete.
int RunPileup(const CliOptions& options, std::ostream& out)
{
    if (options.Has("list") || options.Has("count"))
        throw UsageError("calls pileup draws its calls from the text number: give it without --list or --count");
    const std::string output = options.OutputPath();
    // Standard output already carries the list of calls, and the sound would be mixed into it.
    if (output == "-")
        throw UsageError("calls pileup prints its calls on standard output: give -o a file");
    const StopSignals stopSignals;
    const TransmissionSettings& settings = options.Settings();
    const PileupRules rules{.activity = options.Number("activity"),
                            .minutes = options.Number("minutes"),
                            .learnerSpeed = RenderSpeed(settings, settings.Speed())};
    // The whole pile-up is drawn before any sound is made. The export and the printed list use
    // this same vector, so they agree.
    const std::vector<PileupTransmission> calls =
        RecordedPileup(rules, settings.Number, {RegionOf(options), !options.Has("no-portable")});
    // The bar's length is the recording's in seconds: 3 minutes give 180.
    ProgressBar bar(rules.minutes * 60.0, !options.Has("quiet"));
    // The stop signal is looked at on each progress report, before the bar is drawn, and leaves
    // the export by an exception. The path is passed as char8_t to mark its bytes as UTF-8.
    LoadSoundStage().exportPileup(calls, options, std::u8string(output.begin(), output.end()), [&bar](double fraction) {
        StopSignals::ThrowIfCaughtAt(fraction);
        bar.Show(fraction);
    });
    bar.Finish();
    // Printed after the export has returned, so one that throws leaves no list on standard output.
    for (const PileupTransmission& call : calls) {
        char seconds[32];
        // Milliseconds become seconds with three decimals: 1500 is printed as 1.500.
        std::snprintf(seconds, sizeof seconds, "%.3f", call.startMs / 1000.0);
        out << seconds << ' ' << options.Encoded(call.text) << ' ' << call.offsetHz << ' ' << call.speed << ' '
            << call.strengthDb << '\n';
    }
    StatusOut(options) << "Wrote " << output << ": a pile-up of " << rules.minutes << " minutes, "
                       << calls.size() << " calls.\n";
    return 0;
}

} // namespace

// Picks the subcommand by the first word and refuses options that belong to another one, so that a
// misplaced option is reported instead of having no effect.
int RunCalls(const CliOptions& options, std::ostream& out)
{
    const std::vector<std::string>& words = options.Positionals();
    const std::string what = words.empty() ? "" : words.front();
    if (what == "generate") {
        if (options.Has("step") || options.Has("speed"))
            throw UsageError("calls generate prints calls: --speed and --step belong to calls ladder");
        return RunGenerateCalls(options, out);
    }
    if (what == "pileup") {
        if (options.Has("step"))
            throw UsageError("--step belongs to calls ladder");
        return RunPileup(options, out);
    }
    // Generate and pileup have returned by now, so this concerns the ladder and a missing or
    // unknown word. With an unknown word, one of these options is reported before the word itself.
    for (const char* own : {"activity", "minutes", "output", "rate", "snr", "filter", "qsb", "flutter", "qrm", "qrn",
                            "band-preset", "seed"})
        if (options.Has(own))
            throw UsageError("--" + std::string(own) + " belongs to calls pileup");
    if (what == "ladder")
        return RunLadder(options, out);
    // An empty word means none was given, which gets a message of its own.
    throw UsageError(what.empty() ? "calls needs generate, ladder or pileup"
                                  : "calls takes generate, ladder or pileup, not '" + what + "'");
}

} // namespace zorvik::cli

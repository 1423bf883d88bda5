// SPDX-License-Identifier: GPL-3.0-or-later
// zorvik-cli calls: callsigns of a text number printed, or the callsign
// ladder run on the terminal.

#include "app/cli/CliOptions.h"
#include "app/cli/SoundStage.h"
#include "app/cli/StandardStreams.h"
#include "app/cli/Status.h"
#include "app/cli/StopSignals.h"
#include "app/cli/UsageError.h"
#include "callsigns/CallList.h"
#include "callsigns/CallsignGenerator.h"
#include "callsigns/Ladder.h"
#include "settings/SettingLimits.h"

#include <iostream>
#include <ostream>

namespace zorvik::cli {

namespace {

// A line of the ladder's input that asks for the call once more, as F6 does
// in the window. No call can be a lone "?".
constexpr std::string_view kRepeatLine = "?";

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
        if (options.Has("region") || options.Has("no-portable") || options.Has("number"))
            throw UsageError("--list gives the calls: give it without --number, --region or --no-portable");
        std::vector<std::string> calls = list == "-" ? ParseCallList(ReadStandardInput(), "-")
                                                     : ReadCallList(*list, true);
        if (calls.size() > static_cast<std::size_t>(count))
            calls.resize(static_cast<std::size_t>(count));
        return calls;
    }
    return GenerateCalls(count, options.Settings().Number, callOptions);
}

int RunGenerateCalls(const CliOptions& options, std::ostream& out)
{
    for (const std::string& call : CallsOf(options, options.Number("count")))
        out << options.Encoded(call) << '\n';
    return 0;
}

int RunLadder(const CliOptions& options, std::ostream& out)
{
    if (options.Has("count"))
        throw UsageError("the ladder has " + std::to_string(kLadderCalls) + " calls: give it without --count");
    if (options.Value("list") == "-")
        throw UsageError("the ladder reads the typed calls from standard input: give --list a file");
    const StopSignals stopSignals;
    const TransmissionSettings& settings = options.Settings();
    Ladder ladder(CallsOf(options, kLadderCalls),
                  {.startSpeed = RenderSpeed(settings, settings.Speed()),
                   .step = options.Number("step"),
                   .lowestSpeed = kLadderLowestSpeed,
                   .highestSpeed = kSpeedLimit.highest});
    const std::unique_ptr<CallSending> sender = LoadSoundStage().callSender(options);
    std::string typed;
    while (!ladder.Finished()) {
        sender->Send(ladder.Current(), ladder.Speed());
        while (std::getline(std::cin, typed) && NormalisedCall(typed) == kRepeatLine && ladder.Repeat())
            sender->Send(ladder.Current(), ladder.Speed());
        if (!std::cin)
            break; // the typing ended: the attempt stops here
        const LadderCall& call = ladder.Answer(ArgumentToCp1251(typed));
        out << ladder.Position() << ' ' << options.Encoded(call.sent) << ' '
            << (call.typed.empty() ? "-" : options.Encoded(call.typed)) << ' ' << call.speed << ' '
            << (call.right ? "right" : "wrong") << ' ' << call.points << std::endl;
    }
    const LadderResult result = ladder.Result();
    out << "Points: " << result.points << "  Top speed: " << result.topSpeed << '\n';
    if (!result.finished)
        StatusOut(options) << "Stopped after " << result.calls.size() << " of " << ladder.Count() << " calls.\n";
    return 0;
}

} // namespace

int RunCalls(const CliOptions& options, std::ostream& out)
{
    const std::vector<std::string>& words = options.Positionals();
    const std::string what = words.empty() ? "" : words.front();
    if (what == "generate") {
        if (options.Has("step") || options.Has("speed"))
            throw UsageError("calls generate prints calls: --speed and --step belong to calls ladder");
        return RunGenerateCalls(options, out);
    }
    if (what == "ladder")
        return RunLadder(options, out);
    throw UsageError(what.empty() ? "calls needs generate or ladder" : "calls takes generate or ladder, not '" + what + "'");
}

} // namespace zorvik::cli

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/CliOptions.h"

#include "app/cli/NumberForm.h"
#include "app/cli/StandardStreams.h"
#include "app/cli/UsageError.h"
#include "callsigns/Ladder.h"
#include "callsigns/Pileup.h"
#include "common/Cp1251.h"
#include "common/Error.h"
#include "course/Lesson.h"
#include "generator/GroupGenerator.h"
#include "morse/SymbolTable.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace zorvik::cli {

namespace {

// The sample rates an exported file may have; not a stored setting.
constexpr SettingLimit kSampleRateLimit{"rate", 8000, 192000, 44100};
// How many calls `calls generate` prints.
constexpr SettingLimit kCallCountLimit{"count", 1, 100000, 50};

// One row of the option table, of three kinds told apart by two fields. With `number.limit` set it
// takes a number, with `value` filled it takes a text, and with neither it is a flag. TakeOption,
// ValueText and NumberFormOf all rest on that distinction, so a new row must fill only one of the
// two.
struct OptionInfo {
    std::string_view name;  // without the leading dashes
    OptionGroup group;
    std::string_view value; // what follows the option; empty for a flag or a number
    std::string_view help;  // a number's default follows it
    NumberForm number{};
    bool repeatable = false; // every value kept, in order (Values)
};

// A name may stand in several rows with different groups: `score` is a flag in one and takes a
// FILE in another. No command may accept two groups that share a name, since FindOption stops at
// the first match. Row order counts twice: Help prints in it, and NumberFormOf falls back on the
// first number row of a name. Continuation lines inside a help text begin with 26 spaces, the
// column that Help pads to.
constexpr OptionInfo kOptions[] = {
    {"file", kGivenText, "FILE", "read the text from FILE (UTF-8 or Windows-1251), - for standard input"},
    {"type", kGeneratorKind, "",
     "0 Latin, 1 Cyrillic, 2 digits, 3 digits with zero as T, 4 Latin and digits,\n"
     "                          5 Latin, digits and . , ? / =",
     {&kTextTypeLimit}},
    {"number", kTextNumber, "", "text number, four digits", {&kTextNumberLimit, 0, true}},
    {"groups", kGroupCount, "", "number of groups", {&kGroupCountLimit, kGroupCountOfZero}},
    {"size", kTextNumber, "", "symbols in a group", {&kGroupSizeLimit, kGroupSizeOfZero}},
    {"symbols", kGeneratorKind, "TEXT", "draw only the symbols of TEXT"},
    {"speed", kSpeed, "", "speed in characters per minute, or in the PARIS system", {&kSpeedLimit}},
    {"paris", kRender, "", "the speed is in the PARIS system: convert it for the text type"},
    {"tone", kRender, "", "MIDI note number", {&kToneLimit}},
    {"channel", kRender, "", "MIDI channel", {&kChannelLimit}},
    {"program", kRender, "", "MIDI program", {&kProgramLimit}},
    {"pause", kRender, "", "pause factor: the length of the gaps between signs", {&kPauseLimit}},
    {"farnsworth", kFarnsworth, "",
     "Farnsworth speed, in the units of --speed: the text as a whole at this speed, the signs\n"
     "                          at --speed, the gaps stretched (the pause factor then does not apply); 0 is off",
     {&kFarnsworthLimit}},
    {"no-head", kFraming, "", "send no header"},
    {"head-text", kFraming, "TEXT", "send TEXT as the header instead of vvv="},
    {"no-coda", kFraming, "", "send no ending"},
    {"coda-text", kFraming, "TEXT", "send TEXT as the ending instead of AR"},
    {"output", kOutput, "FILE", "the file to write, - for standard output (also -o FILE)"},
    {"encoding", kEncoding, "utf8|cp1251", "output encoding (default utf8)"},
    {"start", kCompetition, "", "start speed of the competition", {&kStartSpeedLimit}},
    {"stop", kCompetition, "", "end speed of the competition", {&kStopSpeedLimit}},
    {"train", kCompetition, "", "begin with a training text (the default)"},
    {"no-train", kCompetition, "", "begin without a training text"},
    {"protocol", kCompetition, "FILE", "write the protocol to FILE (Windows-1251)"},
    {"date", kCompetition, "TEXT", "the date in the protocol (default today, in the locale's format)"},
    {"noise", kSound, "FILE", "mix the noise recording FILE (WAV, FLAC, ...) under the text, looping"},
    {"soundfont", kSound, "FILE", "General MIDI SoundFont to play with (default: Debian's default-GM.sf2)"},
    {"driver", kDevice, "NAME", "auto (PulseAudio, then ALSA), pulseaudio, alsa, or null (no sound)"},
    {"rate", kAudioFile, "", "sample rate of the audio file", {&kSampleRateLimit}},
    {"format", kAudioFile, "wav|flac|ogg|mp3",
     "the audio format of -o -; a file's format follows its extension"},
    {"quiet", kStatus, "", "print no status line (what was written or played) on standard error"},
    {"score", kScore, "", "print the errors and the positional differences after the report"},
    {"aligned", kAligned, "", "lay the texts side by side as the score aligns them, instead of position by position"},
    {"score", kCompetitionScore, "FILE",
     "score the texts received in FILE, one paragraph a text in the order they sounded"},
    {"record", kRecord, "", "add the result to the history of checks"},
    {"replace-last", kReplaceLast, "", "with --record: the result takes the place of the newest record"},
    {"db", kHistoryFile, "FILE", "use the history FILE (default ~/.local/share/Varnel/Zorvik/history.sqlite)"},
    {"csv", kCsv, "", "print the history as CSV with a header row"},
    {"number", kCallNumber, "", "text number, four digits: the calls are reproducible from it",
     {&kTextNumberLimit, 0, true}},
    {"count", kCalls, "", "how many calls", {&kCallCountLimit}},
    {"region", kCalls, "world|europe|russia", "where the calls come from (default world)"},
    {"no-portable", kCalls, "", "no portable parts (/P, /M, /QRP, /digit, a foreign prefix in front)"},
    {"list", kCalls, "FILE", "take the calls from FILE, one a line, instead of generating them"},
    {"step", kLadder, "", "characters per minute up after a right call, down after a wrong one",
     {&kLadderStepLimit}},
    {"words", kAirText, "en|ru|abbr",
     "print --groups words instead of groups: frequent English or Russian words, or amateur\n"
     "                          abbreviations and Q-codes"},
    {"qso", kAirText, "en|ru", "print a whole contact in English or Russian instead of groups"},
    // A lesson's own defaults; after the rows of the same names, whose
    // defaults hold for the commands that do not take these.
    {"speed", kLessonSpeed, "", "character speed of the lesson, the speed of its signs", {&course::kLessonSpeedLimit}},
    {"farnsworth", kLessonSpeed, "",
     "Farnsworth speed of the lesson: the text as a whole; 0 is off, at most --speed",
     {&course::kLessonFarnsworthLimit}},
    {"ladder", kCourse, "latin|latin41|cyrillic|figures", "the order of the symbols (default latin)"},
    {"lesson", kCourse, "N", "the lesson, 1 up to the ladder's length - 1 (default 1)"},
    {"minutes", kCourse, "", "about how long the lesson's text lasts", {&kLessonMinutesLimit}},
    {"activity", kPileup, "", "calls pileup: at most this many stations call at once", {&kPileupActivityLimit}},
    {"minutes", kPileup, "", "calls pileup: how long the pile-up lasts", {&kPileupMinutesLimit}},
    {"snr", kBand, "DB", "noise at this signal-to-noise ratio: the tone's power while it sounds over\n"
     "                          the noise's power within 500 Hz around its pitch (-10 to 30)"},
    {"filter", kBand, "HZ", "the receiver's filter this wide around the pitch, with gain control (100-3000)"},
    {"qsb", kBand, "RATE_HZ:DEPTH_DB[:sine]", "fading at this rate (0.05-1) and depth (0-30), random or a sine"},
    {"flutter", kBand, "HZ", "fast fading at this rate (3-30), as on polar paths"},
    {"qrm", kBand, "OFFSET_HZ:LEVEL_DB:SPEED[:call]",
     "another station: its offset (-1000 to 1000), level against the text\n"
     "                          (-30 to 10), speed (20-399); call: now and then (up to 8 times)",
     {}, true},
    {"qrn", kBand, "RATE_PER_S:LEVEL_DB", "static crashes at this rate (0.1-20) and level (-30 to 20)"},
    {"band-preset", kBand, "NAME", "clean, weak, evening40 or contest; other band options change it"},
    {"seed", kBand, "SEED", "the band's seed, 0-4294967295 (default: the text number)"},
};

// A row fits when its group shares a bit with `groups`, so an option known to another command is
// as unknown here as a misspelt one. The pointer leads into the constant table and stays valid;
// null means no row fits.
const OptionInfo* FindOption(std::string_view name, unsigned groups)
{
    const auto* option = std::find_if(std::begin(kOptions), std::end(kOptions),
                                      [&](const OptionInfo& o) { return o.name == name && (o.group & groups); });
    return option == std::end(kOptions) ? nullptr : option;
}

// The form of a command's own row, or of any row of that name for an option
// the command does not take (its default then applies).
const NumberForm& NumberFormOf(std::string_view name, unsigned groups)
{
    // The limit test passes over flags and text options, so Number can follow `form.limit` without
    // testing it.
    const auto isNumber = [&](const OptionInfo& o) { return o.name == name && o.number.limit; };
    const auto* option = std::find_if(std::begin(kOptions), std::end(kOptions),
                                      [&](const OptionInfo& o) { return isNumber(o) && (o.group & groups); });
    // The settings are filled for every command, even from options it refuses. `competition` does
    // not accept `kSpeed`, yet ApplyRender asks for "speed": no row fits its groups, and the first
    // row of that name supplies the default.
    if (option == std::end(kOptions))
        option = std::find_if(std::begin(kOptions), std::end(kOptions), isNumber);
    // Reached only when the program itself asks for a name that has no number row, hence a
    // logic_error and not a UsageError.
    if (option == std::end(kOptions))
        throw std::logic_error("no number option --" + std::string(name));
    return option->number;
}

// What follows the option, for the help and for a missing value.
std::string ValueText(const OptionInfo& option)
{
    // Number rows leave `value` empty because their text comes from the NumberForm, which keeps
    // the help in step with the limits.
    return option.number.limit ? option.number.Typed() : std::string(option.value);
}

// Scan must ask this before IsOption: `-h` would otherwise count as text and `--help` as an
// unknown option. Only the bare words match, so `--help=x` goes on to be refused as unknown.
bool IsHelp(const std::string& argument)
{
    return argument == "--help" || argument == "-h";
}

// Only --word and -o are options, so texts such as "-.-" need no "--".
bool IsOption(const std::string& argument)
{
    // The letter after the dashes is what separates `--tone` from Morse-like text such as `--.-`,
    // and a lone `--` is too short to pass. The cast is needed because isalpha is undefined for
    // negative values, which a non-ASCII byte gives where char is signed.
    return argument == "-o" ||
           (argument.size() > 2 && argument.starts_with("--") && std::isalpha(static_cast<unsigned char>(argument[2])));
}

// Expects text already converted to Windows-1251, where each byte is one character. An empty text
// gives false, so ReadGivenText tests for emptiness separately.
bool HasSendableSymbol(std::string_view cp1251)
{
    return std::any_of(cp1251.begin(), cp1251.end(), [](char c) { return SymbolPattern(c).known != 0; });
}

} // namespace

std::string ArgumentToCp1251(std::string_view argument)
{
    return TextFileToCp1251(argument);
}

// The words of a command line sorted into options and other arguments.
// After a lone "--" every word is text, and the word after an option that
// takes a value is that value, whatever it looks like. The first fault is
// kept, not thrown, so that --help after it still wins.
struct CliOptions::Scan {
    // Keyed by the table's name without dashes; a flag is present with an empty value.
    // `std::less<>` lets Has and Value search with a string_view without building a string.
    std::map<std::string, std::string, std::less<>> values;
    // Filled for repeatable options only; each of them has an entry in `values` as well, so Has
    // works for both kinds.
    std::map<std::string, std::vector<std::string>, std::less<>> allValues;
    std::vector<std::string> positionals;
    // Tells ReadGivenText that a "-" was meant as text and not as standard input.
    bool wordsAfterDashes = false;
    bool help = false;
    std::optional<std::string> fault;

    Scan(const std::vector<std::string>& arguments, unsigned groups)
    {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const std::string& argument = arguments[i];
            if (argument == "--") {
                // The rest is copied unexamined and the scan ends, so `-- --help` yields the text
                // "--help" and leaves `help` false.
                positionals.insert(positionals.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                   arguments.end());
                // Stays false when nothing follows the dashes: in `- --` the "-" came before them
                // and still means standard input.
                wordsAfterDashes = i + 1 < arguments.size();
                return;
            }
            // TakeOption gets a null pointer when the option is the last word. When it reports
            // that it used the next word, the index skips that word, so in `-o --help` the second
            // word is a file name and does not ask for help.
            if (IsHelp(argument))
                help = true;
            else if (!IsOption(argument))
                positionals.push_back(argument);
            else if (TakeOption(argument, i + 1 < arguments.size() ? &arguments[i + 1] : nullptr, groups))
                ++i;
        }
    }

    // Records one option; true when it took `next` as its value.
    bool TakeOption(const std::string& argument, const std::string* next, unsigned groups)
    {
        // `-o` becomes `output` here, so that both spellings share one row and one entry in
        // `values`.
        std::string name = argument == "-o" ? "output" : argument.substr(2);
        std::optional<std::string> inlineValue;
        // Only the first equals sign splits: `--head-text=a=b` gives the name `head-text` and the
        // value `a=b`.
        if (const auto equals = name.find('='); equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name.resize(equals);
        }
        const OptionInfo* option = FindOption(name, groups);
        // The next word is not consumed, since it can't be known whether it was a value. It is
        // scanned as an ordinary word, and a `--help` there still counts.
        if (!option)
            return Fault("unknown option '" + argument + "'");
        // A flag refuses even an empty inline value: `--quiet=` sets `inlineValue` to an empty
        // string, which is still a value.
        if (option->value.empty() && !option->number.limit) {
            if (inlineValue)
                return Fault("option --" + name + " takes no value");
            Keep(argument, *option, "");
            return false;
        }
        // `--tone=` passes this test, because an inline value is there although empty; Number
        // refuses it later.
        if (!inlineValue && !next)
            return Fault("option --" + name + " needs a value (" + ValueText(*option) + ")");
        Keep(argument, *option, inlineValue ? *inlineValue : *next);
        // True only when the value came from the next word. It holds for a repeated option too, so
        // the scan stays in step after Keep has noted the fault.
        return !inlineValue;
    }

    // An option given twice is a mistake either way, taking the last would
    // drop the first without a word, unless it is one that adds a thing each
    // time (another station).
    void Keep(const std::string& argument, const OptionInfo& option, const std::string& value)
    {
        // The key is the row's name and not the word as typed, so `-o a --output b` is noticed as
        // the same option given twice.
        const std::string name(option.name);
        if (option.repeatable)
            allValues[name].push_back(value);
        // emplace leaves an existing entry as it is and reports that through `second`, which makes
        // it the test for a repetition. The message cuts the argument at the equals sign to show
        // the option without its value.
        if (!values.emplace(name, value).second && !option.repeatable)
            Fault("option " + argument.substr(0, argument.find('=')) + " is given more than once");
    }

    // Returns false for TakeOption to pass on, which there means that the next word was not
    // consumed.
    bool Fault(std::string message)
    {
        if (!fault)
            fault = std::move(message);
        return false;
    }
};

// Uses the same scan as the constructor, so both agree on which words are values. The constructor
// ignores `help` and throws the first fault, so a caller has to ask here first for `--bogus
// --help` to show the help.
bool CliOptions::AsksForHelp(const std::vector<std::string>& arguments, unsigned groups)
{
    return Scan(arguments, groups).help;
}

// Works from cheap checks to input: scan faults, the count of words, conflicts, then the settings,
// and the text last. A throw at any step means that no object exists, so a command never sees
// half-applied settings.
CliOptions::CliOptions(const std::vector<std::string>& arguments, unsigned groups, std::size_t maxPositionals)
    : groups_(groups)
{
    Scan scan(arguments, groups);
    if (scan.fault)
        throw UsageError(*scan.fault);
    values_ = std::move(scan.values);
    allValues_ = std::move(scan.allValues);
    positionals_ = std::move(scan.positionals);
    // Names the first word too many: with a maximum of 2 and three words given, that is index 2.
    // `kAnyWords` is the largest size_t, so the comparison can't be true for it.
    if (positionals_.size() > maxPositionals)
        throw UsageError("unexpected argument '" + positionals_[maxPositionals] + "'");
    // Words count as a text only for commands with `kGivenText`. For `check` they are file names,
    // and the generator options remain allowed beside them.
    const bool textGiven = (groups & kGivenText) && (Has("file") || !positionals_.empty());
    if (Has("file") && !positionals_.empty())
        throw UsageError("give either a TEXT or --file, not both");
    for (const OptionInfo& option : kOptions)
        if (textGiven && (option.group & (kGenerator | kGroupCount)) && Has(option.name))
            throw UsageError("--" + std::string(option.name) +
                             " shapes the automatic text: give it without a TEXT or --file");
    // These run whatever the groups are; an option that was not given leaves its default, so
    // `settings_` is complete for every command.
    ApplyGenerator();
    ApplyRender(groups);
    ApplyFraming();
    ApplyCompetition();
    CheckEncoding();
    // Comes last because reading standard input may wait for the user and uses the input up, which
    // should not happen before the checks above have passed.
    if (groups & kGivenText)
        givenText_ = ReadGivenText(scan.wordsAfterDashes);
}

bool CliOptions::Has(std::string_view name) const
{
    // True for a flag and also for an option given with an empty value; a caller that needs
    // content must test the value too, as OutputPath does.
    return values_.find(name) != values_.end();
}

std::optional<std::string> CliOptions::Value(std::string_view name) const
{
    const auto found = values_.find(name);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

const std::vector<std::string>& CliOptions::Values(std::string_view name) const
{
    // A static empty list gives the returned reference something lasting to refer to. An option
    // that is not repeatable ends here even when it was given.
    static const std::vector<std::string> kNone;
    const auto found = allValues_.find(name);
    return found == allValues_.end() ? kNone : found->second;
}

int CliOptions::Number(std::string_view name) const
{
    const NumberForm& form = NumberFormOf(name, groups_);
    const auto text = Value(name);
    // The default is already in the form the settings keep, so it skips the range check and the
    // conversion by `Stored`.
    if (!text)
        return form.limit->defaultValue;
    int typed = 0;
    // from_chars accepts no leading space or plus sign and ignores the locale. It stops at the
    // first character that doesn't fit, so for "60x" it reads 60 and only the comparison of `end`
    // with the end of the text exposes the rest. A number too large for int comes back as an
    // error.
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), typed);
    if (text->empty() || error != std::errc() || end != text->data() + text->size() || typed < form.Lowest() ||
        typed > form.Highest())
        throw UsageError("--" + std::string(name) + " takes a whole number from " + std::to_string(form.Lowest()) +
                         " to " + std::to_string(form.Highest()) + ", not '" + *text + "'");
    // The value is within the range but between the allowed steps, so the message lists those
    // instead of the range.
    if (!form.OnStep(typed))
        throw UsageError("--" + std::string(name) + " takes " + form.Steps(", ", " or ") + ", not '" + *text + "'");
    // The checks above use the number as the user types it; only here does it become the value
    // that the settings keep.
    return form.Stored(typed);
}

void CliOptions::ApplyGenerator()
{
    settings_.MorseTextType = Number("type");
    // Taken as text and not through Number, because leading zeros matter: "0042" must give the
    // digits 0, 0, 4, 2, and "42" is refused. Without the option the settings' own digits stay.
    if (const auto number = Value("number")) {
        if (number->size() != settings_.Number.size() ||
            !std::all_of(number->begin(), number->end(), [](char c) { return c >= '0' && c <= '9'; }))
            throw UsageError("--number takes exactly four digits, not '" + *number + "'");
        for (std::size_t i = 0; i < settings_.Number.size(); ++i)
            settings_.Number[i] = (*number)[i] - '0';
    }
    settings_.NumberGroupe = DigitsOf<3>(Number("groups"));
    settings_.CharInGroupe = Number("size");
    if (const auto symbols = Value("symbols")) {
        settings_.selection.selectedOnly = true;
        settings_.selection.text = ArgumentToCp1251(*symbols);
    }
}

void CliOptions::ApplyRender(unsigned groups)
{
    // Speed and Farnsworth speed must both be stored before the comparison at the end, which reads
    // them from `settings_`. It sees defaults as well, so a lowered `--speed` is judged against
    // the default Farnsworth speed when none is given.
    settings_.NumberSpeed = DigitsOf<3>(Number("speed"));
    settings_.ParisSystem = Has("paris");
    settings_.Tone = Number("tone");
    settings_.MidiChanell = Number("channel");
    settings_.MidiPatch = Number("program");
    settings_.PauseDelay = Number("pause");
    settings_.FarnsworthSpeed = Number("farnsworth");
    // A competition steps its own speed: its texts at or below the
    // Farnsworth speed are sent without it.
    if ((groups & (kSpeed | kLessonSpeed)) && FarnsworthAboveSpeed(settings_))
        throw UsageError("the Farnsworth speed " + std::to_string(settings_.FarnsworthSpeed) +
                         " is above the speed " + std::to_string(settings_.Speed()) +
                         ": give --farnsworth at most the speed (0 is off)");
}

void CliOptions::ApplyFraming()
{
    FramingOptions& framing = settings_.framing;
    if (Has("no-head") && Has("head-text"))
        throw UsageError("give either --no-head or --head-text, not both");
    if (Has("no-coda") && Has("coda-text"))
        throw UsageError("give either --no-coda or --coda-text, not both");
    framing.HeadNeed = !Has("no-head");
    framing.CodaNeed = !Has("no-coda");
    // A given header replaces the standard one, and is converted because the settings hold
    // Windows-1251 text. The check above has ruled out `--no-head` beside it.
    if (const auto head = Value("head-text")) {
        framing.HeadStandard = false;
        framing.HeadText = ArgumentToCp1251(*head);
    }
    if (const auto coda = Value("coda-text")) {
        framing.CodaStandard = false;
        framing.CodaText = ArgumentToCp1251(*coda);
    }
}

void CliOptions::ApplyCompetition()
{
    settings_.StartNumberSpeed = DigitsOf<3>(Number("start"));
    settings_.StopNumberSpeed = DigitsOf<3>(Number("stop"));
    // `--train` only restates the default, so this conflict is all that is read from it; the
    // setting itself follows `--no-train`.
    if (Has("train") && Has("no-train"))
        throw UsageError("give either --train or --no-train, not both");
    settings_.TrainTextNeed = !Has("no-train");
    settings_.ProtocolNeed = Has("protocol");
    if (Has("date") && !Has("protocol"))
        throw UsageError("--date is the date in the protocol: give it with --protocol FILE");
}

// Compares exactly, so `UTF8` and an empty value are refused. Encoded relies on this when it
// treats everything other than `cp1251` as UTF-8.
void CliOptions::CheckEncoding() const
{
    const auto encoding = Value("encoding");
    if (encoding && *encoding != "utf8" && *encoding != "cp1251")
        throw UsageError("--encoding takes utf8 or cp1251, not '" + *encoding + "'");
}

std::optional<std::string> CliOptions::ReadGivenText(bool literalWords) const
{
    std::string text;
    if (const auto file = Value("file")) {
        text = ReadTextFileOrInput(*file);
    } else if (positionals_.size() == 1 && positionals_.front() == "-" && !literalWords) {
        text = ReadStandardInput();
    } else if (!positionals_.empty()) {
        // Each word is converted on its own, so one that is not valid UTF-8 does not change how
        // the others are read. "CQ" and "DE" become "CQ DE".
        for (const std::string& word : positionals_)
            text += (text.empty() ? "" : " ") + ArgumentToCp1251(word);
    } else {
        return std::nullopt;
    }
    // An empty text is sent as the ending sign, as the window does; one that
    // holds only characters without a Morse code would send nothing of it.
    if (!text.empty() && !HasSendableSymbol(text))
        throw Error(ErrorKind::EmptyText);
    // An empty text is still a given text, unlike the nullopt above, which means that none was
    // given.
    return text;
}

// Checked when a command asks and not in the constructor, because `competition` can run without
// `-o`. An empty path, as from `--output=`, counts as missing.
std::string CliOptions::OutputPath() const
{
    const auto output = Value("output");
    if (!output || output->empty())
        throw UsageError("the output file is missing: give -o FILE");
    return *output;
}

std::string CliOptions::Encoded(std::string_view cp1251) const
{
    // An optional without a value is unequal to any string, so a command line without `--encoding`
    // falls through to UTF-8.
    if (Value("encoding") == "cp1251")
        return std::string(cp1251);
    return Cp1251ToUtf8(cp1251);
}

std::string CliOptions::Help(unsigned groups)
{
    std::string help;
    for (const OptionInfo& option : kOptions) {
        // The same bit test as in FindOption, so the help lists the rows that the parser would
        // accept for these groups.
        if (!(option.group & groups))
            continue;
        std::string left = "  --" + std::string(option.name);
        if (const std::string value = ValueText(option); !value.empty())
            left += " " + value;
        // Pads to column 26 but keeps at least two spaces: `  --output FILE` has 15 characters and
        // grows to 26, while `  --ladder latin|latin41|cyrillic|figures` has 41 and grows to 43.
        left.resize(std::max<std::size_t>(left.size() + 2, 26), ' ');
        help += left + std::string(option.help) + (option.number.limit ? option.number.HelpEnding() : "") + "\n";
    }
    return help;
}

} // namespace zorvik::cli

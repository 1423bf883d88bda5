#include "app/cli/CliOptions.h"

#include "app/cli/StandardStreams.h"
#include "app/cli/UsageError.h"
#include "common/Cp1251.h"
#include "common/Error.h"
#include "morse/SymbolTable.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace zorvik::cli {

namespace {

struct OptionInfo {
    std::string_view name;  // without the leading dashes
    OptionGroup group;
    std::string_view value; // what follows the option; empty for a flag
    std::string_view help;
};

constexpr OptionInfo kOptions[] = {
    {"file", kGivenText, "FILE", "read the text from FILE (UTF-8 or Windows-1251), - for standard input"},
    {"type", kGenerator, "0-5",
     "0 Latin, 1 Cyrillic, 2 digits, 3 digits with zero as T, 4 Latin and digits,\n"
     "                          5 Latin, digits and . , ? / = (default 0)"},
    {"number", kGenerator, "NNNN", "text number, four digits (default 0000)"},
    {"groups", kGroupCount, "0-199", "number of groups, 0 means 50 (default 50)"},
    {"size", kGenerator, "0-10", "symbols in a group, 0 means 10 (default 5)"},
    {"symbols", kGenerator, "TEXT", "draw only the symbols of TEXT"},
    {"speed", kSpeed, "0-399", "speed in characters per minute, or in the PARIS system (default 50)"},
    {"paris", kRender, "", "the speed is in the PARIS system: convert it for the text type"},
    {"tone", kRender, "40-110", "MIDI note number (default 73)"},
    {"channel", kRender, "1-16", "MIDI channel (default 1)"},
    {"program", kRender, "0-127", "MIDI program (default 70)"},
    {"pause", kRender, "3|5|7|9", "pause factor: the length of the gaps between signs (default 3)"},
    {"no-head", kFraming, "", "send no header"},
    {"head-text", kFraming, "TEXT", "send TEXT as the header instead of vvv="},
    {"no-coda", kFraming, "", "send no ending"},
    {"coda-text", kFraming, "TEXT", "send TEXT as the ending instead of AR"},
    {"output", kOutput, "FILE", "the file to write, - for standard output (also -o FILE)"},
    {"encoding", kEncoding, "utf8|cp1251", "output encoding (default utf8)"},
    {"start", kCompetition, "0-399", "start speed of the competition (default 10)"},
    {"stop", kCompetition, "0-399", "end speed of the competition (default 390)"},
    {"train", kCompetition, "", "begin with a training text (the default)"},
    {"no-train", kCompetition, "", "begin without a training text"},
    {"protocol", kCompetition, "FILE", "write the protocol to FILE (Windows-1251)"},
    {"date", kCompetition, "TEXT", "the date in the protocol (default today, in the locale's format)"},
    {"noise", kSound, "FILE", "mix the noise recording FILE (WAV, FLAC, ...) under the text, looping"},
    {"soundfont", kSound, "FILE", "General MIDI SoundFont to play with (default: Debian's default-GM.sf2)"},
    {"driver", kDevice, "NAME", "auto (PulseAudio, then ALSA), pulseaudio, alsa, or null (no sound)"},
    {"rate", kAudioFile, "8000-192000", "sample rate of the audio file (default 44100)"},
    {"format", kAudioFile, "wav|flac|ogg|mp3",
     "the audio format of -o -; a file's format follows its extension"},
    {"quiet", kStatus, "", "print no status line (what was written or played) on standard error"},
    {"score", kScore, "", "print the errors and the positional differences after the report"},
    {"score", kCompetitionScore, "FILE",
     "score the texts received in FILE, one paragraph a text in the order they sounded"},
    {"record", kRecord, "", "add the result to the history of checks"},
    {"db", kHistoryFile, "FILE", "use the history FILE (default ~/.local/share/Varnel/Zorvik/history.sqlite)"},
    {"csv", kCsv, "", "print the history as CSV with a header row"},
};

const OptionInfo* FindOption(std::string_view name, unsigned groups)
{
    const auto* option = std::find_if(std::begin(kOptions), std::end(kOptions),
                                      [&](const OptionInfo& o) { return o.name == name && (o.group & groups); });
    return option == std::end(kOptions) ? nullptr : option;
}

bool IsHelp(const std::string& argument)
{
    return argument == "--help" || argument == "-h";
}

// Only --word and -o are options, so texts such as "-.-" need no "--".
bool IsOption(const std::string& argument)
{
    return argument == "-o" ||
           (argument.size() > 2 && argument.starts_with("--") && std::isalpha(static_cast<unsigned char>(argument[2])));
}

// The digits of a value, most significant first.
std::array<int, 3> ThreeDigits(int value)
{
    return {value / 100, value / 10 % 10, value % 10};
}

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
    std::map<std::string, std::string, std::less<>> values;
    std::vector<std::string> positionals;
    bool wordsAfterDashes = false;
    bool help = false;
    std::optional<std::string> fault;

    Scan(const std::vector<std::string>& arguments, unsigned groups)
    {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const std::string& argument = arguments[i];
            if (argument == "--") {
                positionals.insert(positionals.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                   arguments.end());
                wordsAfterDashes = i + 1 < arguments.size();
                return;
            }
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
        std::string name = argument == "-o" ? "output" : argument.substr(2);
        std::optional<std::string> inlineValue;
        if (const auto equals = name.find('='); equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name.resize(equals);
        }
        const OptionInfo* option = FindOption(name, groups);
        if (!option)
            return Fault("unknown option '" + argument + "'");
        if (option->value.empty()) {
            if (inlineValue)
                return Fault("option --" + name + " takes no value");
            values[name] = "";
            return false;
        }
        if (!inlineValue && !next)
            return Fault("option --" + name + " needs a value (" + std::string(option->value) + ")");
        values[name] = inlineValue ? *inlineValue : *next;
        return !inlineValue;
    }

    bool Fault(std::string message)
    {
        if (!fault)
            fault = std::move(message);
        return false;
    }
};

bool CliOptions::AsksForHelp(const std::vector<std::string>& arguments, unsigned groups)
{
    return Scan(arguments, groups).help;
}

CliOptions::CliOptions(const std::vector<std::string>& arguments, unsigned groups, std::size_t maxPositionals)
{
    Scan scan(arguments, groups);
    if (scan.fault)
        throw UsageError(*scan.fault);
    values_ = std::move(scan.values);
    positionals_ = std::move(scan.positionals);
    if (positionals_.size() > maxPositionals)
        throw UsageError("unexpected argument '" + positionals_[maxPositionals] + "'");
    const bool textGiven = (groups & kGivenText) && (Has("file") || !positionals_.empty());
    if (Has("file") && !positionals_.empty())
        throw UsageError("give either a TEXT or --file, not both");
    for (const OptionInfo& option : kOptions)
        if (textGiven && (option.group & (kGenerator | kGroupCount)) && Has(option.name))
            throw UsageError("--" + std::string(option.name) +
                             " shapes the automatic text: give it without a TEXT or --file");
    ApplyGenerator();
    ApplyRender();
    ApplyFraming();
    ApplyCompetition();
    CheckEncoding();
    if (groups & kGivenText)
        givenText_ = ReadGivenText(scan.wordsAfterDashes);
}

bool CliOptions::Has(std::string_view name) const
{
    return values_.find(name) != values_.end();
}

std::optional<std::string> CliOptions::Value(std::string_view name) const
{
    const auto found = values_.find(name);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

int CliOptions::IntValue(std::string_view name, int lowest, int highest) const
{
    const std::string text = *Value(name);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < lowest ||
        value > highest)
        throw UsageError("--" + std::string(name) + " takes a whole number from " + std::to_string(lowest) +
                         " to " + std::to_string(highest) + ", not '" + text + "'");
    return value;
}

void CliOptions::ApplyGenerator()
{
    if (Has("type"))
        settings_.MorseTextType = IntValue("type", 0, 5);
    if (const auto number = Value("number")) {
        if (number->size() != 4 || !std::all_of(number->begin(), number->end(), [](char c) { return c >= '0' && c <= '9'; }))
            throw UsageError("--number takes exactly four digits, not '" + *number + "'");
        for (std::size_t i = 0; i < 4; ++i)
            settings_.Number[i] = (*number)[i] - '0';
    }
    if (Has("groups"))
        settings_.NumberGroupe = ThreeDigits(IntValue("groups", 0, 199));
    if (Has("size")) {
        const int size = IntValue("size", 0, 10);
        settings_.CharInGroupe = size == 10 ? 0 : size; // the generator reads 0 as 10
    }
    if (const auto symbols = Value("symbols")) {
        settings_.selection.selectedOnly = true;
        settings_.selection.text = ArgumentToCp1251(*symbols);
    }
}

void CliOptions::ApplyRender()
{
    if (Has("speed"))
        settings_.NumberSpeed = ThreeDigits(IntValue("speed", 0, 399));
    settings_.ParisSystem = Has("paris");
    if (Has("tone"))
        settings_.Tone = IntValue("tone", 40, 110);
    if (Has("channel"))
        settings_.MidiChanell = IntValue("channel", 1, 16) - 1;
    if (Has("program"))
        settings_.MidiPatch = IntValue("program", 0, 127);
    if (Has("pause")) {
        const int pause = IntValue("pause", 3, 9);
        if (pause % 2 == 0)
            throw UsageError("--pause takes 3, 5, 7 or 9, not '" + *Value("pause") + "'");
        settings_.PauseDelay = pause;
    }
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
    if (Has("start"))
        settings_.StartNumberSpeed = ThreeDigits(IntValue("start", 0, 399));
    if (Has("stop"))
        settings_.StopNumberSpeed = ThreeDigits(IntValue("stop", 0, 399));
    if (Has("train") && Has("no-train"))
        throw UsageError("give either --train or --no-train, not both");
    settings_.TrainTextNeed = !Has("no-train");
    settings_.ProtocolNeed = Has("protocol");
    if (Has("date") && !Has("protocol"))
        throw UsageError("--date is the date in the protocol: give it with --protocol FILE");
}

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
        for (const std::string& word : positionals_)
            text += (text.empty() ? "" : " ") + ArgumentToCp1251(word);
    } else {
        return std::nullopt;
    }
    // An empty text is sent as the ending sign, as the window does; one that
    // holds only characters without a Morse code would send nothing of it.
    if (!text.empty() && !HasSendableSymbol(text))
        throw Error(ErrorKind::EmptyText);
    return text;
}

std::string CliOptions::OutputPath() const
{
    const auto output = Value("output");
    if (!output || output->empty())
        throw UsageError("the output file is missing: give -o FILE");
    return *output;
}

std::string CliOptions::Encoded(std::string_view cp1251) const
{
    if (Value("encoding") == "cp1251")
        return std::string(cp1251);
    return Cp1251ToUtf8(cp1251);
}

std::string CliOptions::Help(unsigned groups)
{
    std::string help;
    for (const OptionInfo& option : kOptions) {
        if (!(option.group & groups))
            continue;
        std::string left = "  --" + std::string(option.name);
        if (!option.value.empty())
            left += " " + std::string(option.value);
        left.resize(std::max<std::size_t>(left.size() + 2, 26), ' ');
        help += left + std::string(option.help) + "\n";
    }
    return help;
}

} // namespace zorvik::cli

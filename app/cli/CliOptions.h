// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options of zorvik-cli, shared by all commands. Each command accepts
// some groups of them; the parser checks every given value against its
// range at once, so a command never starts on a bad command line.

#include "settings/TransmissionSettings.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik::cli {

enum OptionGroup : unsigned {
    kGivenText = 1 << 0, // TEXT argument or --file
    kGeneratorKind = 1 << 1, // --type --symbols
    kRender = 1 << 2,    // --paris --tone --channel --program --pause
    kFraming = 1 << 3,   // --no-head --head-text --no-coda --coda-text
    kOutput = 1 << 4,    // -o
    kEncoding = 1 << 5,  // --encoding
    kCompetition = 1 << 6, // --start --stop --train --no-train --protocol --date
    kSound = 1 << 7,     // --noise --soundfont
    kDevice = 1 << 8,    // --driver
    kAudioFile = 1 << 9, // --rate --format
    kGroupCount = 1 << 10, // --groups (a competition counts its own)
    kSpeed = 1 << 11,      // --speed (a competition steps its own)
    kStatus = 1 << 12,     // --quiet
    kScore = 1 << 13,      // --score (a flag)
    kRecord = 1 << 14,     // --record
    kHistoryFile = 1 << 15, // --db
    kCsv = 1 << 16,        // --csv
    kCompetitionScore = 1 << 17, // --score FILE
    kCalls = 1 << 18,      // --count --region --no-portable --list
    kLadder = 1 << 19,     // --step
    kCallNumber = 1 << 20, // --number alone of the generator's options
    kAirText = 1 << 21,    // --words --qso
    kAligned = 1 << 22,    // --aligned
    kFarnsworth = 1 << 23, // --farnsworth
    kTextNumber = 1 << 24, // --number --size
    kGenerator = kGeneratorKind | kTextNumber,
    kCourse = 1 << 25,      // --ladder --lesson --minutes
    kLessonSpeed = 1 << 26, // --speed and --farnsworth with a lesson's defaults
    kBand = 1 << 27, // --snr --filter --qsb --flutter --qrm --qrn --band-preset --seed
    kReplaceLast = 1 << 28,      // --replace-last
    kPileup = 1u << 29,          // --activity --minutes
};

// A command that takes any number of TEXT words.
inline constexpr std::size_t kAnyWords = static_cast<std::size_t>(-1);

// A text given on the command line, in Windows-1251: decoded from UTF-8
// when it is valid UTF-8, taken as Windows-1251 otherwise, as text files are.
std::string ArgumentToCp1251(std::string_view argument);

class CliOptions {
public:
    // Parses the arguments after the command name. Throws UsageError for an
    // option outside `groups`, a value out of range, conflicting options or
    // more than `maxPositionals` other arguments. Reads the given text (a
    // file, or standard input for "-"); throws Error when it cannot be read
    // or has nothing to send.
    CliOptions(const std::vector<std::string>& arguments, unsigned groups, std::size_t maxPositionals);

    // Whether --help or -h stands among the options: not after a lone "--",
    // where every word is text, nor as the value of an option.
    static bool AsksForHelp(const std::vector<std::string>& arguments, unsigned groups);

    const std::vector<std::string>& Positionals() const { return positionals_; }
    bool Has(std::string_view name) const;
    std::optional<std::string> Value(std::string_view name) const; // nothing when not given; the last when repeated
    // Every value of an option that may be repeated, in the order given.
    const std::vector<std::string>& Values(std::string_view name) const;

    // Whether the options choose a lesson of the course (--ladder, --lesson):
    // its text is then the automatic one.
    bool ChoosesLesson() const { return (groups_ & kCourse) != 0; }

    // The defaults with every generator, render and framing option applied.
    const TransmissionSettings& Settings() const { return settings_; }

    // The TEXT words joined with spaces, or the contents of --file, in
    // Windows-1251; "-" alone, or --file -, reads standard input. Nothing
    // when no text is given.
    const std::optional<std::string>& GivenText() const { return givenText_; }

    // The -o path, "-" for standard output; throws UsageError when it is missing.
    std::string OutputPath() const;

    // Windows-1251 text as the output encoding (--encoding) wants it.
    std::string Encoded(std::string_view cp1251) const;

    // One line for each option of the groups, for --help.
    static std::string Help(unsigned groups);

    // The value of a number option (--tone, --rate ...) as the settings keep
    // it, or its default when it is not given; throws UsageError when the
    // given value lies outside the option's range or between its steps.
    int Number(std::string_view name) const;

private:
    struct Scan;
    void ApplyGenerator();
    void ApplyRender(unsigned groups);
    void ApplyFraming();
    void ApplyCompetition();
    void CheckEncoding() const;
    std::optional<std::string> ReadGivenText(bool literalWords) const;

    unsigned groups_ = 0;
    std::map<std::string, std::string, std::less<>> values_; // flags hold ""
    std::map<std::string, std::vector<std::string>, std::less<>> allValues_;
    std::vector<std::string> positionals_;
    TransmissionSettings settings_;
    std::optional<std::string> givenText_;
};

} // namespace zorvik::cli

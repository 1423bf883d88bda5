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
    kGenerator = 1 << 1, // --type --number --groups --size --symbols
    kRender = 1 << 2,    // --speed --paris --tone --channel --program --pause
    kFraming = 1 << 3,   // --no-head --head-text --no-coda --coda-text
    kOutput = 1 << 4,    // -o
    kEncoding = 1 << 5,  // --encoding
    kCompetition = 1 << 6, // --start --stop --train --no-train --protocol --date
    kSound = 1 << 7,     // --noise --soundfont
    kDevice = 1 << 8,    // --driver
    kAudioFile = 1 << 9, // --rate
    kScore = 1 << 10,    // --score (a flag)
    kRecord = 1 << 11,   // --record
    kHistoryFile = 1 << 12, // --db
    kCsv = 1 << 13,      // --csv
    kCompetitionScore = 1 << 14, // --score FILE
};

class CliOptions {
public:
    // Parses the arguments after the command name. Throws UsageError for an
    // option outside `groups`, a value out of range, conflicting options or
    // more than `maxPositionals` other arguments.
    CliOptions(const std::vector<std::string>& arguments, unsigned groups, std::size_t maxPositionals);

    const std::vector<std::string>& Positionals() const { return positionals_; }
    bool Has(std::string_view name) const;
    std::optional<std::string> Value(std::string_view name) const; // nothing when not given

    // The defaults with every generator, render and framing option applied.
    const TransmissionSettings& Settings() const { return settings_; }

    // The TEXT argument or the contents of --file, in Windows-1251; nothing
    // when neither is given. Throws Error(FileRead) for an unreadable file.
    std::optional<std::string> GivenText() const;

    // The -o path; throws UsageError when it is missing.
    std::string OutputPath() const;

    // Windows-1251 text as the output encoding (--encoding) wants it.
    std::string Encoded(std::string_view cp1251) const;

    // One line for each option of the groups, for --help.
    static std::string Help(unsigned groups);

    // The option's whole-number value; throws UsageError outside the range.
    int IntValue(std::string_view name, int lowest, int highest) const;

private:
    // Records one option; true when it took `next` as its value.
    bool TakeOption(const std::string& argument, const std::string* next, unsigned groups);
    void ApplyGenerator();
    void ApplyRender();
    void ApplyFraming();
    void ApplyCompetition();
    void CheckEncoding() const;

    std::map<std::string, std::string, std::less<>> values_; // flags hold ""
    std::vector<std::string> positionals_;
    TransmissionSettings settings_;
};

} // namespace zorvik::cli

// SPDX-License-Identifier: GPL-3.0-or-later
#include "band/BandText.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace zorvik::band {

namespace {

// Writes band settings as words of the form key=value and reads them back. Reading goes down in
// layers: ParseBandText splits at spaces and cuts each word at its first equals sign, Read picks
// the setting by its key, and FieldsOf splits the value at colons and hands the parts to NumberOf.
// A refusal at one layer refuses the whole text. A key or field added to BandText needs its match
// in Read, or the written text will not parse.
std::vector<std::string_view> Split(std::string_view text, char at)
{
    // An empty text yields one empty part, and two separators in a row yield an empty part between
    // them, so callers see a missing field instead of losing it.
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t next = text.find(at, from);
        parts.push_back(text.substr(from, next == std::string_view::npos ? std::string_view::npos : next - from));
        if (next == std::string_view::npos)
            return parts;
        from = next + 1;
    }
}

// The fields of `value` as numbers, the last one allowed to be `flag`.
struct Fields {
    std::vector<double> numbers;
    bool flagged = false;
};
std::optional<Fields> FieldsOf(std::string_view value, std::size_t count, std::string_view flag = {})
{
    const std::vector<std::string_view> parts = Split(value, ':');
    Fields fields;
    // For qsb the count is 2: "0.2:15" has two parts and "0.2:15:sine" three with the flag last,
    // while "0.2:15:x" has three without it and is refused.
    fields.flagged = !flag.empty() && parts.size() == count + 1 && parts.back() == flag;
    if (parts.size() != count + (fields.flagged ? 1 : 0))
        return std::nullopt;
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<double> number = NumberOf(parts[i]);
        if (!number)
            return std::nullopt;
        fields.numbers.push_back(*number);
    }
    return fields;
}

bool Whole(double value)
{
    return value == std::floor(value);
}

// A repeated key overwrites the earlier value, except qrm, which adds one more station each time.
// After a refusal `band` may be partly filled; ParseBandText then drops it.
bool Read(std::string_view key, std::string_view value, BandSettings& band)
{
    if (key == "snr" || key == "filter" || key == "flutter") {
        const auto f = FieldsOf(value, 1);
        if (!f)
            return false;
        (key == "snr" ? band.snrDb : key == "filter" ? band.filterHz : band.flutterHz) = f->numbers[0];
    } else if (key == "qsb") {
        const auto f = FieldsOf(value, 2, "sine");
        if (!f)
            return false;
        band.qsb = Fading{f->numbers[0], f->numbers[1], f->flagged};
    } else if (key == "qrm") {
        const auto f = FieldsOf(value, 3, "call");
        // The limit is tested before the cast, since converting a double that the integer type
        // cannot hold is undefined.
        if (!f || !Whole(f->numbers[2]) || !kQrmSpeedLimit.Holds(f->numbers[2]))
            return false;
        band.qrm.push_back({f->numbers[0], f->numbers[1], static_cast<int>(f->numbers[2]), f->flagged});
    } else if (key == "qrn") {
        const auto f = FieldsOf(value, 2);
        if (!f)
            return false;
        band.qrn = Static{f->numbers[0], f->numbers[1]};
    } else if (key == "seed") {
        const auto f = FieldsOf(value, 1);
        if (!f || !Whole(f->numbers[0]) || !kSeedLimit.Holds(f->numbers[0]))
            return false;
        band.seed = static_cast<std::uint32_t>(f->numbers[0]);
    } else {
        return false;
    }
    return true;
}

} // namespace

std::string ShownNumber(double value)
{
    char text[32];
    // to_chars writes no terminating zero, so the string is built up to `end`.
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string();
}

std::optional<double> NumberOf(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "5x" is caught by `end`; it also
    // accepts "inf" and "nan", which the last test refuses.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string BandText(const BandSettings& settings)
{
    std::vector<std::string> words;
    if (settings.snrDb)
        words.push_back("snr=" + ShownNumber(*settings.snrDb));
    if (settings.filterHz)
        words.push_back("filter=" + ShownNumber(*settings.filterHz));
    if (settings.qsb)
        words.push_back("qsb=" + ShownNumber(settings.qsb->rateHz) + ":" + ShownNumber(settings.qsb->depthDb) +
                        (settings.qsb->sine ? ":sine" : ""));
    if (settings.flutterHz)
        words.push_back("flutter=" + ShownNumber(*settings.flutterHz));
    for (const OtherStation& station : settings.qrm)
        words.push_back("qrm=" + ShownNumber(station.offsetHz) + ":" + ShownNumber(station.levelDb) + ":" +
                        std::to_string(station.speed) + (station.calling ? ":call" : ""));
    if (settings.qrn)
        words.push_back("qrn=" + ShownNumber(settings.qrn->ratePerSecond) + ":" + ShownNumber(settings.qrn->levelDb));
    if (settings.seed)
        words.push_back("seed=" + std::to_string(*settings.seed));
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

std::optional<BandSettings> ParseBandText(std::string_view text)
{
    BandSettings band;
    if (text.empty())
        return band;
    for (const std::string_view word : Split(text, ' ')) {
        // A doubled, leading or trailing space gives an empty word, which has no equals sign and
        // is refused.
        const std::size_t equals = word.find('=');
        if (equals == std::string_view::npos || !Read(word.substr(0, equals), word.substr(equals + 1), band))
            return std::nullopt;
    }
    if (FindFault(band))
        return std::nullopt;
    return band;
}

} // namespace zorvik::band

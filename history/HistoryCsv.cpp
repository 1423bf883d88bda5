// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryCsv.h"

#include "history/HistoryCodes.h"

#include <algorithm>
#include <string>

namespace zorvik::history {

namespace {

// A number as a spreadsheet reads it, which a leading sign does not make a
// formula of.
bool IsPlainNumber(std::string_view text)
{
    // One sign at most is dropped, so "-5" goes on as "5", while "--5" keeps a sign and fails the
    // digit test. A lone "-" leaves nothing, which is no number either.
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    const auto digits = [](std::string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Point and comma both count as the decimal mark, since locales differ. "-3,5" splits into "3"
    // and "5" and passes; "1.2.3" leaves "2.3" after the first mark and fails, as does "5." with
    // its empty second part.
    const std::size_t point = text.find_first_of(".,");
    return point == std::string_view::npos ? digits(text)
                                           : digits(text.substr(0, point)) && digits(text.substr(point + 1));
}

// Starts a spreadsheet reads as a formula, or (tab, CR) strips before it.
bool ReadsAsFormula(std::string_view text)
{
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos &&
           !IsPlainNumber(text);
}

void Append(QByteArray& row, std::string_view bytes)
{
    row.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The field as RFC 4180 wants it, its formula start neutralised.
void AppendField(std::string_view text, QByteArray& row)
{
    const bool formula = ReadsAsFormula(text);
    // One pass over the bytes (find_first_of would search the set for each).
    const bool special = std::any_of(text.begin(), text.end(),
                                     [](char c) { return c == ',' || c == '"' || c == '\n' || c == '\r'; });
    // Most of the work ends here for plain fields, which are copied without quotes. A formula
    // start has to take the long way even without a special character, because the apostrophe goes
    // inside the quotes: =1+2 becomes "'=1+2".
    if (!formula && !special) {
        Append(row, text);
        return;
    }
    row += '"';
    if (formula)
        row += '\'';
    // Each round copies up to and including the next quote, adds a second one and drops that part
    // from the view. For a"b it writes a"" and leaves b, which the Append after the loop adds.
    for (std::size_t quote; (quote = text.find('"')) != std::string_view::npos; text.remove_prefix(quote + 1)) {
        Append(row, text.substr(0, quote + 1));
        row += '"'; // a quote inside is doubled
    }
    Append(row, text);
    row += '"';
}

// A missing value becomes an empty field, which keeps it apart from a real 0.
std::string Number(const std::optional<int>& value)
{
    return value ? std::to_string(*value) : std::string();
}

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

constexpr char kLineEnd[] = "\r\n";

} // namespace

QByteArray CsvHeader()
{
    return QByteArrayLiteral("time,origin,text_type,text_number,speed,speed_system,pause_factor,group_count,"
                             "group_size,symbol_selection,symbols,errors,errors_at_most,positional_differences,"
                             "sent,received") +
           kLineEnd;
}

void AppendCsvRow(const StoredCheck& check, QByteArray& row)
{
    for (std::size_t i = 0; i < check.size(); ++i) {
        if (i > 0)
            row += ',';
        AppendField(check[i], row);
    }
    row += kLineEnd;
}

QByteArray CsvRow(const CheckRecord& r)
{
    // The order has to be that of CsvHeader and of StoredCheck, as nothing but position ties a
    // text to its column. The array bound rejects a surplus entry, but a forgotten one would
    // compile and leave an empty field at the end.
    const std::string texts[kStoredCheckColumns] = {
        Utf8(IsoTime(r.time)),
        Utf8(OriginCode(r.origin)),
        Number(r.textType),
        Utf8(r.textNumber),
        std::to_string(r.speed),
        Utf8(SpeedSystemCode(r.parisSystem)),
        std::to_string(r.pauseFactor),
        Number(r.groupCount),
        Number(r.groupSize),
        Utf8(r.symbolSelection),
        std::to_string(r.score.symbols),
        std::to_string(r.score.errors),
        r.score.errorsAtMost ? "1" : "0",
        std::to_string(r.score.positionalDifferences),
        Utf8(r.sent),
        Utf8(r.received),
    };
    StoredCheck stored;
    std::copy(std::begin(texts), std::end(texts), stored.begin());
    QByteArray row;
    AppendCsvRow(stored, row);
    return row;
}

QByteArray ChecksAsCsv(const std::vector<CheckRecord>& records)
{
    QByteArray csv = CsvHeader();
    for (const CheckRecord& record : records)
        csv += CsvRow(record);
    return csv;
}

} // namespace zorvik::history

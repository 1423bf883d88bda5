// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryCsv.h"

#include "history/HistoryCodes.h"

#include <QRegularExpression>

namespace zorvik::history {

namespace {

// Starts a spreadsheet reads as a formula, or (tab, CR) strips before it.
bool ReadsAsFormula(const QString& text)
{
    static const QRegularExpression plainNumber(QStringLiteral("^[+-]?[0-9]+([.,][0-9]+)?$"));
    return !text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.front()) &&
           !plainNumber.match(text).hasMatch();
}

// Appends the text's UTF-8; ASCII, which most fields are, straight.
void AppendUtf8(QStringView text, bool ascii, QByteArray& row)
{
    if (!ascii) {
        row += text.toUtf8();
        return;
    }
    const qsizetype at = row.size();
    row.resize(at + text.size());
    char* out = row.data() + at;
    for (const QChar c : text)
        *out++ = static_cast<char>(c.unicode());
}

// The field as RFC 4180 wants it, its formula start neutralised.
void AppendField(const QString& text, QByteArray& row)
{
    bool quoted = ReadsAsFormula(text);
    bool ascii = true;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        quoted = quoted || u == u',' || u == u'"' || u == u'\n' || u == u'\r';
        ascii = ascii && u < 0x80;
    }
    if (!quoted) {
        AppendUtf8(text, ascii, row);
        return;
    }
    row += '"';
    if (ReadsAsFormula(text))
        row += '\'';
    qsizetype from = 0;
    for (qsizetype quote; (quote = text.indexOf(QLatin1Char('"'), from)) >= 0; from = quote + 1) {
        AppendUtf8(QStringView(text).mid(from, quote + 1 - from), ascii, row);
        row += '"'; // a quote inside is doubled
    }
    AppendUtf8(QStringView(text).mid(from), ascii, row);
    row += '"';
}

QString Number(const std::optional<int>& value)
{
    return value ? QString::number(*value) : QString();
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
    const StoredCheck stored = {
        IsoTime(r.time),
        OriginCode(r.origin),
        Number(r.textType),
        r.textNumber,
        QString::number(r.speed),
        SpeedSystemCode(r.parisSystem),
        QString::number(r.pauseFactor),
        Number(r.groupCount),
        Number(r.groupSize),
        r.symbolSelection,
        QString::number(r.score.symbols),
        QString::number(r.score.errors),
        r.score.errorsAtMost ? QStringLiteral("1") : QStringLiteral("0"),
        QString::number(r.score.positionalDifferences),
        r.sent,
        r.received,
    };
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryCsv.h"

#include "history/HistoryCodes.h"

#include <QRegularExpression>
#include <QStringList>

namespace zorvik::history {

namespace {

// Starts a spreadsheet reads as a formula, or (tab, CR) strips before it.
bool ReadsAsFormula(const QString& text)
{
    static const QRegularExpression plainNumber(QStringLiteral("^[+-]?[0-9]+([.,][0-9]+)?$"));
    return !text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.front()) &&
           !plainNumber.match(text).hasMatch();
}

QString Field(const QString& text)
{
    const bool formula = ReadsAsFormula(text);
    if (!formula && !text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + (formula ? QStringLiteral("'") : QString()) + quoted + QLatin1Char('"');
}

QString Number(const std::optional<int>& value)
{
    return value ? QString::number(*value) : QString();
}

const QString kLineEnd = QStringLiteral("\r\n");

} // namespace

QByteArray CsvHeader()
{
    return (QStringLiteral("time,origin,text_type,text_number,speed,speed_system,pause_factor,group_count,"
                           "group_size,symbol_selection,symbols,errors,errors_at_most,positional_differences,"
                           "sent,received") +
            kLineEnd)
        .toUtf8();
}

QByteArray CsvRow(const CheckRecord& r)
{
    const QString fields[] = {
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
    QStringList quoted;
    for (const QString& field : fields)
        quoted << Field(field);
    return (quoted.join(QLatin1Char(',')) + kLineEnd).toUtf8();
}

QByteArray ChecksAsCsv(const std::vector<CheckRecord>& records)
{
    QByteArray csv = CsvHeader();
    for (const CheckRecord& record : records)
        csv += CsvRow(record);
    return csv;
}

} // namespace zorvik::history

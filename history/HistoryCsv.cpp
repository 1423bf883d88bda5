// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryCsv.h"

#include <QStringList>

namespace zorvik::history {

namespace {

QString Field(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString Number(const std::optional<int>& value)
{
    return value ? QString::number(*value) : QString();
}

} // namespace

QByteArray ChecksAsCsv(const std::vector<CheckRecord>& records)
{
    QString csv = QStringLiteral("time,origin,text_type,text_number,speed,speed_system,pause_factor,group_count,"
                                 "group_size,symbol_selection,symbols,errors,errors_at_most,positional_differences,"
                                 "sent,received\r\n");
    for (const CheckRecord& r : records) {
        const QStringList fields = {
            r.time.toUTC().toString(Qt::ISODate),
            r.origin == TextOrigin::Automatic ? QStringLiteral("automatic") : QStringLiteral("given"),
            Number(r.textType),
            r.textNumber,
            QString::number(r.speed),
            r.parisSystem ? QStringLiteral("paris") : QStringLiteral("cpm"),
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
        csv += quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return csv.toUtf8();
}

} // namespace zorvik::history

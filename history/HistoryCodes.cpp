// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryCodes.h"

namespace zorvik::history {

namespace {

const QString kAutomatic = QStringLiteral("automatic");
const QString kGiven = QStringLiteral("given");
const QString kParis = QStringLiteral("paris");
const QString kCpm = QStringLiteral("cpm");

} // namespace

QString IsoTime(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODate);
}

QDateTime TimeFromIso(const QString& text)
{
    QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    time.setTimeSpec(Qt::UTC);
    return time;
}

QString OriginCode(TextOrigin origin)
{
    return origin == TextOrigin::Automatic ? kAutomatic : kGiven;
}

TextOrigin OriginFromCode(const QString& code)
{
    return code == kAutomatic ? TextOrigin::Automatic : TextOrigin::Given;
}

QString SpeedSystemCode(bool parisSystem)
{
    return parisSystem ? kParis : kCpm;
}

bool IsParisCode(const QString& code)
{
    return code == kParis;
}

} // namespace zorvik::history

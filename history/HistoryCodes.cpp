// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryCodes.h"

namespace zorvik::history {

namespace {

// Maps times, origins and the speed system to the short texts the history stores, and back again.
// The readers compare against the same constants the writers return, so changing one would leave
// rows already written unrecognised.
const QString kAutomatic = QStringLiteral("automatic");
const QString kGiven = QStringLiteral("given");
const QString kDrill = QStringLiteral("drill");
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
    // Relabels the parsed clock reading as UTC without shifting it, so a text of 12:00 with no
    // zone becomes 12:00 UTC, not local noon.
    time.setTimeSpec(Qt::UTC);
    return time;
}

QString OriginCode(TextOrigin origin)
{
    switch (origin) {
    case TextOrigin::Automatic:
        return kAutomatic;
    case TextOrigin::Drill:
        return kDrill;
    case TextOrigin::Given:
        break;
    }
    return kGiven;
}

TextOrigin OriginFromCode(const QString& code)
{
    if (code == kAutomatic)
        return TextOrigin::Automatic;
    // A code that matches neither constant falls back to Given instead of failing.
    return code == kDrill ? TextOrigin::Drill : TextOrigin::Given;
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

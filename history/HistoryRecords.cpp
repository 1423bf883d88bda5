// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryRecords.h"

#include "band/BandText.h"
#include "common/Cp1251.h"
#include "generator/GroupGenerator.h"

namespace zorvik::history {

namespace {

QString Unicode(const std::string& cp1251)
{
    return QString::fromStdString(Cp1251ToUtf8(cp1251));
}

} // namespace

// Builds the record from the settings as they stand at the call, so a change made to them after
// the text was sent would be recorded too. stoppedEarly keeps its default of false here; setting
// it is left to the caller.
CheckRecord MakeCheckRecord(const TransmissionSettings& settings, TextOrigin origin, const std::string& sent,
                            const std::string& received, const ReceptionScore& score)
{
    CheckRecord record;
    record.time = QDateTime::currentDateTimeUtc();
    record.origin = origin;
    record.speed = RenderSpeed(settings, settings.Speed());
    record.parisSystem = settings.ParisSystem;
    record.pauseFactor = settings.PauseDelay;
    // Given and drill texts leave these fields empty, which the store later writes as NULL.
    if (origin == TextOrigin::Automatic) {
        record.textType = settings.MorseTextType;
        // The digits are joined as text, not added up as a number, so leading zeros survive: 0, 4,
        // 2, 7 gives "0427".
        for (int digit : settings.Number)
            record.textNumber += QString::number(digit);
        record.groupCount = AutoGroupCount(settings);
        record.groupSize = settings.CharInGroupe == 0 ? kGroupSizeOfZero : settings.CharInGroupe;
        if (settings.selection.selectedOnly)
            record.symbolSelection = Unicode(settings.selection.text);
    }
    record.sent = Unicode(sent);
    record.received = Unicode(received);
    record.score = score;
    if (settings.band.On()) {
        record.conditions = QString::fromStdString(band::BandText(settings.band));
        record.snrDb = settings.band.snrDb;
    }
    return record;
}

} // namespace zorvik::history

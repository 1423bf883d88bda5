// SPDX-License-Identifier: GPL-3.0-or-later
// The lowest and highest speeds the indicators can show, with every text
// type, in both speed systems: the automatic text renders to a well-formed
// file that lasts what the speed says.

#include "SmfReader.h"

#include "morse/ElementStream.h"
#include "morse/MidiWriter.h"
#include "settings/TransmissionSettings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorvik {
namespace {

void SetSpeed(TransmissionSettings& settings, int speed)
{
    settings.NumberSpeed = {speed / 100, speed / 10 % 10, speed % 10};
}

TEST(SpeedExtremes, EveryTextTypeRendersAtTheLowestAndHighestSpeed)
{
    for (int type = 0; type <= 5; ++type) {
        for (bool paris : {false, true}) {
            for (int indicated : {0, 399}) {
                SCOPED_TRACE(testing::Message() << "type " << type << " PARIS " << paris << " speed " << indicated);
                TransmissionSettings settings;
                settings.MorseTextType = type;
                settings.ParisSystem = paris;
                SetSpeed(settings, indicated);
                ASSERT_EQ(settings.Speed(), indicated);

                RenderParameters parameters;
                parameters.speed = RenderSpeed(settings, settings.Speed());
                EXPECT_GE(parameters.speed, 5);
                EXPECT_LE(parameters.speed, 399);
                const auto& n = settings.Number;
                parameters.text = GenerateGroups(AutoGroupCount(settings), type, n[0], n[1], n[2], n[3],
                                                 settings.CharInGroupe, settings.selection);
                const ElementStream stream = BuildElementStream(FrameText(parameters.text, parameters.framing));

                const fuzz::SmfResult smf = fuzz::ReadSmf(RenderMidiBytes(parameters));
                ASSERT_EQ(smf.error, "");
                const long double tempo = fuzz::FirstTempo(smf.file);
                ASSERT_GE(tempo, 1);
                const long double seconds = fuzz::TotalTicks(smf.file) * tempo / smf.file.division / 1e6L;
                const long double wanted = stream.symbolCount * 60.0L / parameters.speed;
                // The tempo is whole microseconds: off by at most half of one.
                EXPECT_LE(std::fabs(seconds - wanted), wanted * (0.5L / tempo + 1e-12L));
            }
        }
    }
}

} // namespace
} // namespace zorvik

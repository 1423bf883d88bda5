// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordText.h"

#include "band/BandText.h"
#include "common/Cp1251.h"

#include <sstream>

namespace zorvik::test {

namespace {

// Turns a transmission settings record into lines of text and supplies a record of distinctive
// values to save and load. A record loaded in a child process comes back only as that child's
// output, so tests take two records as equal when their texts match; a field that is not printed
// here is not compared. Number arrays go through one helper that takes the length from the
// argument's type and puts a space after each number, so {1, 0, 7} gives "1 0 7 " with the space
// at the end.
template <std::size_t N>
std::string Digits(const std::array<int, N>& digits)
{
    std::string text;
    for (int digit : digits)
        text += std::to_string(digit) + " ";
    return text;
}

} // namespace

std::string RecordText(const TransmissionSettings& s)
{
    // Flags print as 0 or 1, and the two enums are cast to their numbers. Texts held in
    // Windows-1251 are converted, while the noise file paths go out as they are.
    std::ostringstream out;
    out << "Number=" << Digits(s.Number) << "\nNumberSpeed=" << Digits(s.NumberSpeed)
        << "\nNumberGroupe=" << Digits(s.NumberGroupe) << "\nCharInGroupe=" << s.CharInGroupe
        << "\nStartNumberSpeed=" << Digits(s.StartNumberSpeed) << "\nStopNumberSpeed=" << Digits(s.StopNumberSpeed)
        << "\nMorseTextType=" << s.MorseTextType << "\nMorseNoiseType=" << s.MorseNoiseType
        << "\nPauseDelay=" << s.PauseDelay << "\nMidiChanell=" << s.MidiChanell << "\nMidiPatch=" << s.MidiPatch
        << "\nTone=" << s.Tone << "\nTextSource=" << static_cast<int>(s.textSource)
        << "\nParisSystem=" << s.ParisSystem << "\nTrainTextNeed=" << s.TrainTextNeed
        << "\nProtocolNeed=" << s.ProtocolNeed << "\nHeadNeed=" << s.framing.HeadNeed
        << "\nHeadStandard=" << s.framing.HeadStandard << "\nHeadText=" << Cp1251ToUtf8(s.framing.HeadText)
        << "\nCodaNeed=" << s.framing.CodaNeed << "\nCodaStandard=" << s.framing.CodaStandard
        << "\nCodaText=" << Cp1251ToUtf8(s.framing.CodaText) << "\nSelectedOnly=" << s.selection.selectedOnly
        << "\nSelection=" << Cp1251ToUtf8(s.selection.text) << "\nFarnsworthSpeed=" << s.FarnsworthSpeed << "\nAutoText=" << static_cast<int>(s.autoText)
        << "\nLadderSpeed=" << s.ladder.startSpeed << "\nLadderStep=" << s.ladder.step
        << "\nCallRegion=" << s.ladder.region << "\nPortableCalls=" << s.ladder.portable
        << "\nAlignedReport=" << s.AlignedReport
        << "\nBand=" << band::BandText(s.band);
    // An empty path still prints its own line, so an entry that was lost or moved changes the
    // text.
    for (const std::string& file : s.noiseFiles)
        out << "\nNoiseFile=" << file;
    out << "\nTextVolume=" << s.textVolume << "\nNoiseVolume=" << s.noiseVolume;
    out << "\n";
    return out.str();
}

TransmissionSettings ChangedRecord()
{
    // Starts from the defaults, so a field added to the record later keeps its default here until
    // it is set below.
    TransmissionSettings s;
    s.Number = {1, 2, 3, 4};
    s.NumberSpeed = {1, 2, 3};
    s.NumberGroupe = {1, 0, 7};
    s.CharInGroupe = 7;
    s.StartNumberSpeed = {0, 8, 0};
    s.StopNumberSpeed = {2, 1, 0};
    s.MorseTextType = 4;
    s.MorseNoiseType = 3;
    s.PauseDelay = 7;
    s.MidiChanell = 9;
    s.MidiPatch = 101;
    s.Tone = 88;
    s.FarnsworthSpeed = 95;
    s.AlignedReport = true;
    s.textSource = TextSource::Manual;
    s.ParisSystem = true;
    s.TrainTextNeed = false;
    s.ProtocolNeed = true;
    s.framing = {false, false, Utf8ToCp1251("ЖЖЖ = VVV"), false, false, Utf8ToCp1251("SK, конец")};
    s.selection = {true, Utf8ToCp1251("АБВгдеЁ 123,=/?")};
    // Fractions that a rounded text would not give back.
    s.band.snrDb = -2.35;
    s.band.qsb = band::Fading{0.15, 12.5, true};
    s.band.qrm = {{-612.5, -7.25, 135, true}, {90, 3, 60, false}};
    s.band.qrn = band::Static{0.7, -3.5};
    // Above 2147483647, so a seed that passed through a signed 32-bit number would come back
    // changed.
    s.band.seed = 4000000000u;
    // The empty third entry checks that a gap in the list does not end it or shift the fourth
    // path.
    s.noiseFiles = {"/tmp/noise one.wav", "/home/пользователь/шум 2.wav", "", "C:\\Шумы\\эфир 4.wav"};
    s.autoText = AutoText::EnglishQso;
    s.ladder = {.startSpeed = 180, .step = 25, .region = 1, .portable = false};
    s.textVolume = 40;
    s.noiseVolume = 75;
    return s;
}

} // namespace zorvik::test

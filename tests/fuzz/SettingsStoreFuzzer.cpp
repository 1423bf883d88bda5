// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store on arbitrary INI files: loading never throws and
// leaves every value that sizes a text or a file in its range; saving what
// was loaded and loading it again gives the same record; and a run from the
// loaded settings ends with a file or a refusal, never a crash or a hang.

#include "FuzzCheck.h"
#include "FuzzScratch.h"

#include "common/Error.h"
#include "generator/GroupGenerator.h"
#include "morse/MidiWriter.h"
#include "settings/RenderParametersFor.h"
#include "settings/SettingsStore.h"
#include "settings/TransmissionSettings.h"

#include <QSettings>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

zorvik::TransmissionSettings LoadFrom(const fs::path& path)
{
    QSettings ini(QString::fromStdString(path.string()), QSettings::IniFormat);
    zorvik::TransmissionSettings settings;
    zorvik::SettingsStore(ini).Load(settings);
    return settings;
}

bool Digits(const std::array<int, 3>& digits)
{
    for (int d : digits)
        if (d < 0 || d > 9)
            return false;
    return true;
}

void CheckRanges(const zorvik::TransmissionSettings& s)
{
    FUZZ_CHECK(s.Tone >= zorvik::kToneLimit.lowest && s.Tone <= zorvik::kToneLimit.highest);
    FUZZ_CHECK(static_cast<int>(s.textSource) >= -1 && static_cast<int>(s.textSource) <= 1);
    FUZZ_CHECK(s.CharInGroupe >= 0 && s.CharInGroupe <= 10);
    FUZZ_CHECK(Digits(s.NumberGroupe) && Digits(s.StartNumberSpeed) && Digits(s.StopNumberSpeed));
    constexpr std::size_t kMax = zorvik::SettingsStore::kMaxTextLength;
    FUZZ_CHECK(s.framing.HeadText.size() <= kMax && s.framing.CodaText.size() <= kMax);
    FUZZ_CHECK(s.selection.text.size() <= kMax);
}

// What Пуск does with the settings, short of sound.
void Run(zorvik::TransmissionSettings settings)
{
    const auto& n = settings.Number;
    std::string text;
    try {
        text = zorvik::GenerateGroups(zorvik::AutoGroupCount(settings), settings.MorseTextType, n[0], n[1], n[2],
                                      n[3], settings.CharInGroupe, settings.selection);
    } catch (const zorvik::Error& error) {
        FUZZ_CHECK(error.kind() == zorvik::ErrorKind::NoSelectableSymbol);
        return;
    }
    const int speed = zorvik::RenderSpeed(settings, settings.Speed());
    try {
        zorvik::RenderMidiBytes(zorvik::RenderParametersFor(settings, text, "temp.mid", speed));
    } catch (const zorvik::Error& error) {
        FUZZ_CHECK(error.kind() == zorvik::ErrorKind::InvalidParameter || error.kind() == zorvik::ErrorKind::EmptyText);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fs::path stored = zorvik::fuzz::ScratchFile("stored.ini");
    static const fs::path saved = zorvik::fuzz::ScratchFile("saved.ini");
    std::ofstream(stored, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                     static_cast<std::streamsize>(size));
    fs::remove(saved);

    const zorvik::TransmissionSettings loaded = LoadFrom(stored);
    CheckRanges(loaded);
    {
        QSettings ini(QString::fromStdString(saved.string()), QSettings::IniFormat);
        zorvik::SettingsStore(ini).Save(loaded);
    }
    FUZZ_CHECK(LoadFrom(saved) == loaded);
    Run(loaded);
    return 0;
}

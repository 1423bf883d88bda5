#include "settings/SettingsStore.h"

#include "common/Cp1251.h"
#include "common/Error.h"
#include "settings/RenderParametersFor.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <type_traits>

namespace zorvik {

namespace {

using Record = TransmissionSettings;

// One stored value: a number (integers and flags, 0 or 1) or a text.
struct StoredValue {
    const char* name;
    int (*number)(const Record&);
    void (*setNumber)(Record&, int);
    QString (*text)(const Record&);
    void (*setText)(Record&, const QString&);
};

// A field reached through a chain of members, such as &Record::framing,
// &FramingOptions::HeadNeed.
template <auto... Path>
StoredValue Number(const char* name)
{
    return {name, [](const Record& r) { return static_cast<int>((r.*....*Path)); },
            [](Record& r, int value) {
                auto& field = (r.*....*Path);
                if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, bool>)
                    field = value != 0;
                else
                    field = value;
            },
            nullptr, nullptr};
}

// Digits that size a text (the group count, the competition speeds) are
// kept to one digit: a stored 1000000 would have a run generate for ever.
// The others are taken as they are.
enum class Sizes { Nothing, Text };

template <auto Digits, std::size_t Index, Sizes sizes = Sizes::Nothing>
StoredValue Digit(const char* name)
{
    return {name, [](const Record& r) { return (r.*Digits)[Index]; },
            [](Record& r, int value) { (r.*Digits)[Index] = sizes == Sizes::Text ? std::clamp(value, 0, 9) : value; },
            nullptr, nullptr};
}

// Texts the core keeps in Windows-1251, stored as Unicode.
template <auto... Path>
StoredValue Text1251(const char* name)
{
    return {name, nullptr, nullptr,
            [](const Record& r) { return QString::fromStdString(Cp1251ToUtf8((r.*....*Path))); },
            [](Record& r, const QString& value) { (r.*....*Path) = Utf8ToCp1251(value.toStdString()); }};
}

template <std::size_t Index>
StoredValue NoiseFile(const char* name)
{
    return {name, nullptr, nullptr, [](const Record& r) { return QString::fromStdString(r.noiseFiles[Index]); },
            [](Record& r, const QString& value) { r.noiseFiles[Index] = value.toStdString(); }};
}

// The radio group's item index; anything outside is brought into -1..1,
// where -1 chooses neither item.
StoredValue TextSourceValue()
{
    return {"Text Type", [](const Record& r) { return static_cast<int>(r.textSource); },
            [](Record& r, int value) { r.textSource = static_cast<TextSource>(std::clamp(value, -1, 1)); },
            nullptr, nullptr};
}

// The track bar takes only its own range; a group has at most 10 symbols
// (0 stands for 10), for the same reason as the digits above.
template <auto Field, int Lowest, int Highest>
StoredValue Bounded(const char* name)
{
    return {name, [](const Record& r) { return r.*Field; },
            [](Record& r, int value) { r.*Field = std::clamp(value, Lowest, Highest); }, nullptr, nullptr};
}

StoredValue AllSymbolsValue()
{
    return {"All symbols", [](const Record& r) { return r.selection.selectedOnly ? 0 : 1; },
            [](Record& r, int value) { r.selection.selectedOnly = value == 0; }, nullptr, nullptr};
}

// In the order of reading.
const StoredValue kStoredValues[] = {
    Digit<&Record::Number, 0>("Number 1"),
    Digit<&Record::Number, 1>("Number 2"),
    Digit<&Record::Number, 2>("Number 3"),
    Digit<&Record::Number, 3>("Number 4"),
    Digit<&Record::NumberSpeed, 0>("Number Speed 1"),
    Digit<&Record::NumberSpeed, 1>("Number Speed 2"),
    Digit<&Record::NumberSpeed, 2>("Number Speed 3"),
    TextSourceValue(),
    Bounded<&Record::Tone, kLowestTone, kHighestTone>("Tone"),
    Number<&Record::MidiChanell>("Midi Chanell"),
    Number<&Record::MidiPatch>("Midi Patch"),
    Digit<&Record::NumberGroupe, 0, Sizes::Text>("Number Groupe 1"),
    Digit<&Record::NumberGroupe, 1, Sizes::Text>("Number Groupe 2"),
    Digit<&Record::NumberGroupe, 2, Sizes::Text>("Number Groupe 3"),
    Bounded<&Record::CharInGroupe, 0, 10>("Char In Groupe"),
    Digit<&Record::StartNumberSpeed, 0, Sizes::Text>("Start Number Speed 1"),
    Digit<&Record::StartNumberSpeed, 1, Sizes::Text>("Start Number Speed 2"),
    Digit<&Record::StartNumberSpeed, 2, Sizes::Text>("Start Number Speed 3"),
    Digit<&Record::StopNumberSpeed, 0, Sizes::Text>("Stop Number Speed 1"),
    Digit<&Record::StopNumberSpeed, 1, Sizes::Text>("Stop Number Speed 2"),
    Digit<&Record::StopNumberSpeed, 2, Sizes::Text>("Stop Number Speed 3"),
    Number<&Record::MorseTextType>("Morse Text Type"),
    Number<&Record::PauseDelay>("Pause Delay"),
    Number<&Record::MorseNoiseType>("Morse Noise Type"),
    NoiseFile<0>("Noise File 1"),
    NoiseFile<1>("Noise File 2"),
    NoiseFile<2>("Noise File 3"),
    NoiseFile<3>("Noise File 4"),
    Number<&Record::TrainTextNeed>("Train Text Need"),
    Number<&Record::ParisSystem>("Paris system"),
    Number<&Record::ProtocolNeed>("Competition protocol"),
    Number<&Record::framing, &FramingOptions::HeadNeed>("Head text need"),
    Number<&Record::framing, &FramingOptions::HeadStandard>("Head text type"),
    Text1251<&Record::framing, &FramingOptions::HeadText>("Head text"),
    Number<&Record::framing, &FramingOptions::CodaNeed>("Coda text need"),
    Number<&Record::framing, &FramingOptions::CodaStandard>("Coda text type"),
    Text1251<&Record::framing, &FramingOptions::CodaText>("Coda text"),
    AllSymbolsValue(),
    Text1251<&Record::selection, &SymbolSelection::text>("Symbols set"),
};

// Wider first: QVariant's own conversion to int wraps large numbers.
std::optional<int> StoredNumber(const QVariant& stored)
{
    bool ok = false;
    const qlonglong value = stored.isValid() ? stored.toLongLong(&ok) : 0;
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

// A missing text is empty. An INI line with unquoted commas reads as a list.
std::optional<QString> StoredText(const QVariant& stored)
{
    QString text;
    if (!stored.isValid())
        return text;
    if (stored.typeId() == QMetaType::QString)
        text = stored.toString();
    else if (stored.typeId() == QMetaType::QStringList)
        text = stored.toStringList().join(QStringLiteral(", "));
    else
        return std::nullopt;
    return text.left(SettingsStore::kMaxTextLength);
}

// When the file was last replaced; none for a registry key or a missing file.
std::optional<std::filesystem::file_time_type> LastWriteTime(const QString& location)
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(std::filesystem::path(location.toStdWString()), error);
    return error ? std::nullopt : std::optional(time);
}

} // namespace

SettingsStore::SettingsStore()
    : owned_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Varnel"),
                                         QStringLiteral("Zorvik"))),
      settings_(*owned_)
{
}

SettingsStore::SettingsStore(QSettings& settings) : settings_(settings) {}

SettingsStore::~SettingsStore() = default;

void SettingsStore::Load(TransmissionSettings& settings) const
{
    if (settings_.status() != QSettings::NoError) {
        settings.Reset();
        return;
    }
    for (const StoredValue& value : kStoredValues) {
        const QVariant stored = settings_.value(QString::fromLatin1(value.name));
        if (value.setNumber) {
            const std::optional<int> number = StoredNumber(stored);
            if (!number) {
                settings.Reset();
                return;
            }
            value.setNumber(settings, *number);
        } else {
            const std::optional<QString> text = StoredText(stored);
            if (!text) {
                settings.Reset();
                return;
            }
            value.setText(settings, *text);
        }
    }
}

void SettingsStore::Save(const TransmissionSettings& settings)
{
    const auto before = LastWriteTime(Location());
    for (const StoredValue& value : kStoredValues) {
        const QString name = QString::fromLatin1(value.name);
        if (value.number)
            settings_.setValue(name, value.number(settings));
        else
            settings_.setValue(name, value.text(settings));
    }
    settings_.sync();
    // QSettings keeps the first error it met: a file that was malformed when
    // read still says so after it has been written anew.
    const bool rewritten = settings_.status() == QSettings::FormatError && LastWriteTime(Location()) != before;
    if (settings_.status() != QSettings::NoError && !rewritten)
        throw Error(ErrorKind::FileWrite, Location().toStdString());
}

QString SettingsStore::Location() const
{
    return settings_.fileName();
}

} // namespace zorvik

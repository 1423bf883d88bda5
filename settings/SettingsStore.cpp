// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsStore.h"

#include "band/BandText.h"
#include "common/Cp1251.h"
#include "common/Error.h"
#include "settings/SettingLimits.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>

namespace zorvik {

namespace {

const QString kOrganisation = QStringLiteral("Varnel");
const QString kApplication = QStringLiteral("Zorvik");

// Flags among the later choices: 0 or 1.
constexpr SettingLimit kPortableChoice{"portable", 0, 1, 1};
constexpr SettingLimit kAlignedReportChoice{"aligned", 0, 1, 0};

// How a text field is kept in the record; the store holds Unicode.
enum class Encoding { Cp1251, Utf8 };
enum class Inverted { No, Yes };

// Every stored value in the order of reading: adding a setting is adding a
// line. The visitor gets each field as a Number (an integer), a Flag (0 or
// 1; "All symbols" is the inverse of selectedOnly) or a Text.
template <class Record, class Visitor>
void VisitStoredValues(Record& r, Visitor& v)
{
    v.Number("Number 1", r.Number[0]);
    v.Number("Number 2", r.Number[1]);
    v.Number("Number 3", r.Number[2]);
    v.Number("Number 4", r.Number[3]);
    v.Number("Number Speed 1", r.NumberSpeed[0]);
    v.Number("Number Speed 2", r.NumberSpeed[1]);
    v.Number("Number Speed 3", r.NumberSpeed[2]);
    v.Number("Text Type", r.textSource, kStoredTextSource);
    v.Number("Tone", r.Tone, kStoredTone);
    v.Number("Midi Chanell", r.MidiChanell);
    v.Number("Midi Patch", r.MidiPatch);
    v.Number("Number Groupe 1", r.NumberGroupe[0], kStoredSizingDigit);
    v.Number("Number Groupe 2", r.NumberGroupe[1], kStoredSizingDigit);
    v.Number("Number Groupe 3", r.NumberGroupe[2], kStoredSizingDigit);
    v.Number("Char In Groupe", r.CharInGroupe, kStoredGroupSize);
    v.Number("Start Number Speed 1", r.StartNumberSpeed[0], kStoredSizingDigit);
    v.Number("Start Number Speed 2", r.StartNumberSpeed[1], kStoredSizingDigit);
    v.Number("Start Number Speed 3", r.StartNumberSpeed[2], kStoredSizingDigit);
    v.Number("Stop Number Speed 1", r.StopNumberSpeed[0], kStoredSizingDigit);
    v.Number("Stop Number Speed 2", r.StopNumberSpeed[1], kStoredSizingDigit);
    v.Number("Stop Number Speed 3", r.StopNumberSpeed[2], kStoredSizingDigit);
    v.Number("Morse Text Type", r.MorseTextType);
    v.Number("Pause Delay", r.PauseDelay);
    v.Number("Morse Noise Type", r.MorseNoiseType);
    v.Text("Noise File 1", r.noiseFiles[0], Encoding::Utf8);
    v.Text("Noise File 2", r.noiseFiles[1], Encoding::Utf8);
    v.Text("Noise File 3", r.noiseFiles[2], Encoding::Utf8);
    v.Text("Noise File 4", r.noiseFiles[3], Encoding::Utf8);
    v.Flag("Train Text Need", r.TrainTextNeed);
    v.Flag("Paris system", r.ParisSystem);
    v.Flag("Competition protocol", r.ProtocolNeed);
    v.Flag("Head text need", r.framing.HeadNeed);
    v.Flag("Head text type", r.framing.HeadStandard);
    v.Text("Head text", r.framing.HeadText, Encoding::Cp1251);
    v.Flag("Coda text need", r.framing.CodaNeed);
    v.Flag("Coda text type", r.framing.CodaStandard);
    v.Text("Coda text", r.framing.CodaText, Encoding::Cp1251);
    v.Flag("All symbols", r.selection.selectedOnly, Inverted::Yes);
    v.Text("Symbols set", r.selection.text, Encoding::Cp1251);
}

// The choices that came later, read after the values above. A store written
// before them lacks them and loads with their defaults, and one that is
// edited gets a number outside the range brought into it, or the default
// for what is not a number: none of them ends the reading. Each is written
// only while it differs from its default, so the store of someone who never
// used them stays as it was.
template <class Record, class Visitor>
void VisitLaterValues(Record& r, Visitor& v)
{
    v.Choice("Farnsworth Speed", r.FarnsworthSpeed, kFarnsworthLimit);
    v.Choice("Auto Text", r.autoText, kAutoTextLimit);
    v.Choice("Ladder Speed", r.ladder.startSpeed, kLadderSpeedLimit);
    v.Choice("Ladder Step", r.ladder.step, kLadderStepLimit);
    v.Choice("Call Region", r.ladder.region, kCallRegionLimit);
    v.Choice("Portable Calls", r.ladder.portable, kPortableChoice);
    v.Choice("Text Volume", r.textVolume, kVolumeLimit);
    v.Choice("Noise Volume", r.noiseVolume, kVolumeLimit);
    v.Choice("Aligned report", r.AlignedReport, kAlignedReportChoice);
    v.Choice("Course Ladder", r.CourseLadder, kCourseLadderLimit);
    v.Choice("Course Minutes", r.CourseMinutes, kLessonMinutesLimit);
    v.Band("Band", r.band);
}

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

// A FIFO would block the first read until someone writes to it, and a
// device or a folder is not a store; a link is judged by what it names.
bool IsRegularOrAbsent(const QString& location)
{
    using std::filesystem::file_type;
    std::error_code error;
    const file_type type = std::filesystem::status(std::filesystem::path(location.toStdWString()), error).type();
    return type == file_type::not_found || type == file_type::regular;
}

// Where QSettings keeps the native user store of this organisation and
// program outside Windows: needed before the QSettings is made, since
// making it reads the file.
QString NativeStoreFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/%1/%2.conf").arg(kOrganisation, kApplication);
}

// Reads the values in their order into the record until one is missing or
// of the wrong type.
class Reader {
public:
    explicit Reader(const QSettings& settings) : settings_(settings) {}

    bool Failed() const { return failed_; }

    template <class Field>
    void Number(const char* name, Field& field, StoredRange bound = kStoredAsIs)
    {
        if (const auto number = ReadNumber(name))
            field = static_cast<Field>(std::clamp(*number, bound.lowest, bound.highest));
    }

    void Flag(const char* name, bool& field, Inverted inverted = Inverted::No)
    {
        if (const auto number = ReadNumber(name))
            field = (*number != 0) != (inverted == Inverted::Yes);
    }

    template <class Field>
    void Choice(const char* name, Field& field, const SettingLimit& limit) const
    {
        const QVariant stored = settings_.value(QString::fromLatin1(name));
        const std::optional<int> number = StoredNumber(stored);
        field = static_cast<Field>(number ? limit.Clamped(*number) : limit.defaultValue);
    }

    void Text(const char* name, std::string& field, Encoding encoding)
    {
        if (failed_)
            return;
        const std::optional<QString> text = StoredText(settings_.value(QString::fromLatin1(name)));
        if (!text) {
            failed_ = true;
            return;
        }
        const std::string utf8 = text->toStdString();
        field = encoding == Encoding::Cp1251 ? Utf8ToCp1251(utf8) : utf8;
    }

    // Missing, or not a band the band can play: off, and the reading goes on.
    void Band(const char* name, band::BandSettings& field)
    {
        if (failed_)
            return;
        const std::optional<QString> text = StoredText(settings_.value(QString::fromLatin1(name)));
        const auto band = text ? band::ParseBandText(text->toStdString()) : std::nullopt;
        field = band.value_or(band::BandSettings{});
    }

private:
    std::optional<int> ReadNumber(const char* name)
    {
        if (failed_)
            return std::nullopt;
        const std::optional<int> number = StoredNumber(settings_.value(QString::fromLatin1(name)));
        failed_ = !number;
        return number;
    }

    const QSettings& settings_;
    bool failed_ = false;
};

// Writes every value: numbers and flags as integers, texts as Unicode.
class Writer {
public:
    explicit Writer(QSettings& settings) : settings_(settings) {}

    template <class Field>
    void Number(const char* name, const Field& field, StoredRange = kStoredAsIs)
    {
        settings_.setValue(QString::fromLatin1(name), static_cast<int>(field));
    }

    void Flag(const char* name, bool field, Inverted inverted = Inverted::No)
    {
        settings_.setValue(QString::fromLatin1(name), field != (inverted == Inverted::Yes) ? 1 : 0);
    }

    template <class Field>
    void Choice(const char* name, const Field& field, const SettingLimit& limit)
    {
        const int value = static_cast<int>(field);
        if (value == limit.defaultValue)
            settings_.remove(QString::fromLatin1(name));
        else
            settings_.setValue(QString::fromLatin1(name), value);
    }

    void Text(const char* name, const std::string& field, Encoding encoding)
    {
        const std::string utf8 = encoding == Encoding::Cp1251 ? Cp1251ToUtf8(field) : field;
        settings_.setValue(QString::fromLatin1(name), QString::fromStdString(utf8));
    }

    void Band(const char* name, const band::BandSettings& field)
    {
        if (field.On() || field.seed)
            settings_.setValue(QString::fromLatin1(name), QString::fromStdString(band::BandText(field)));
        else
            settings_.remove(QString::fromLatin1(name));
    }

private:
    QSettings& settings_;
};

} // namespace

SettingsStore::SettingsStore() : location_(NativeStoreFile())
{
    if (IsRegularOrAbsent(location_)) {
        owned_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kOrganisation,
                                             kApplication);
        settings_ = owned_.get();
        location_ = settings_->fileName();
    }
}

SettingsStore::SettingsStore(QSettings& settings) : location_(settings.fileName()), settings_(&settings) {}

SettingsStore::~SettingsStore() = default;

void SettingsStore::Load(TransmissionSettings& settings) const
{
    if (!Usable()) {
        settings.Reset();
        throw Error(ErrorKind::FileRead, location_.toStdString());
    }
    if (settings_->status() != QSettings::NoError) {
        settings.Reset();
        return;
    }
    Reader reader(*settings_);
    VisitStoredValues(settings, reader);
    if (reader.Failed()) {
        settings.Reset();
        return;
    }
    VisitLaterValues(settings, reader);
}

bool SettingsStore::HoldsNothing() const
{
    return Usable() && settings_->status() == QSettings::NoError && settings_->allKeys().isEmpty();
}

void SettingsStore::Save(const TransmissionSettings& settings)
{
    if (!Usable())
        throw Error(ErrorKind::FileWrite, location_.toStdString());
    const auto before = LastWriteTime(location_);
    Writer writer(*settings_);
    VisitStoredValues(settings, writer);
    VisitLaterValues(settings, writer);
    settings_->sync();
    // QSettings keeps the first error it met: a file that was malformed when
    // read still says so after it has been written anew.
    const bool rewritten = settings_->status() == QSettings::FormatError && LastWriteTime(location_) != before;
    if (settings_->status() != QSettings::NoError && !rewritten)
        throw Error(ErrorKind::FileWrite, location_.toStdString());
}

QString SettingsStore::Location() const
{
    return location_;
}

bool SettingsStore::Usable() const
{
    return settings_ && IsRegularOrAbsent(location_);
}

} // namespace zorvik

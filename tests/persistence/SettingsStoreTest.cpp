// SPDX-License-Identifier: GPL-3.0-or-later
// Every load runs in a child process: QSettings keeps what it read of a
// file for the life of the process, so reading back here would prove
// nothing. The user's own store is never touched: the native store is
// tried only in children whose configuration folder is a temporary one.

#include "RecordText.h"

#include "common/Cp1251.h"
#include "common/Error.h"
#include "common/Messages.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace zorvik {

// Printed field by field: GoogleTest would dump the record's bytes, padding
// included, which memcheck rightly reports as uninitialised.
void PrintTo(const TransmissionSettings& settings, std::ostream* out)
{
    *out << test::RecordText(settings);
}

} // namespace zorvik

namespace zorvik::test {
namespace {

// An exit code of -1 stands for a child that did not start, did not finish in time or crashed, so
// it matches none of the codes the probe itself returns.
struct ProbeResult {
    int exitCode = -1;
    std::string output;
};

class SettingsStoreTest : public testing::Test {
protected:
    // Must stay declared before iniPath and configHome: members are initialised in the order of
    // declaration, and both ask this folder for their paths. The folder and all in it go when the
    // fixture is destroyed.
    QTemporaryDir dir;
    const QString iniPath = dir.filePath(QStringLiteral("store.ini"));

    // The QSettings object lives only for this call, and its destructor writes out what is still
    // pending, so the file is complete before a child or a QFile reads it.
    void SaveToIni(const TransmissionSettings& settings)
    {
        QSettings ini(iniPath, QSettings::IniFormat);
        SettingsStore(ini).Save(settings);
    }

    // Changes the stored values through QSettings instead of the raw text, so keys are given in
    // their plain form, such as "Pause Delay". The edit reaches the file when the local object is
    // destroyed on return.
    void EditIni(const std::function<void(QSettings&)>& edit)
    {
        QSettings ini(iniPath, QSettings::IniFormat);
        edit(ini);
    }

    ProbeResult RunProbe(const QStringList& arguments)
    {
        // SETTINGS_PROBE is a macro set by the build and must be a string literal, as
        // QStringLiteral accepts nothing else.
        return Run(QStringLiteral(SETTINGS_PROBE), arguments);
    }

    // A program with the temporary configuration folder and home; a child
    // that hangs is killed when the process object goes.
    ProbeResult Run(const QString& program, const QStringList& arguments)
    {
        QProcess probe;
        // Starts from the parent's environment, so that the program can still be found and run,
        // and then replaces the two variables that lead to the user's own configuration.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        environment.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
        probe.setProcessEnvironment(environment);
        probe.start(program, arguments);
        // The limit is in milliseconds, one minute. The wait also fails when the program could not
        // be started, so both cases give the default result, -1 with no output.
        if (!probe.waitForFinished(60000))
            return {};
        // The exit code means something only after a normal exit, so a crash is turned into -1.
        // Only standard output is returned; that is why the probe prints its error messages there
        // too.
        return {probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1,
                probe.readAllStandardOutput().toStdString()};
    }

    std::string LoadInChild(const QString& path)
    {
        const ProbeResult result = RunProbe({QStringLiteral("load"), path});
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns one. The output is handed back even after a failure, so the
        // caller's comparison shows it as well.
        EXPECT_EQ(result.exitCode, 0);
        return result.output;
    }

    // Not const, since a test may point it somewhere else before it runs a child; Run reads it
    // anew for each start.
    QString configHome = dir.filePath(QStringLiteral("config"));
};

// ChangedRecord already holds the Manual source, so this gives the same record with another one.
TransmissionSettings WithTextSource(TextSource source)
{
    TransmissionSettings settings = ChangedRecord();
    settings.textSource = source;
    return settings;
}

class SettingsRoundTrip : public SettingsStoreTest, public testing::WithParamInterface<TransmissionSettings> {};

// The record is saved here, loaded and printed by the probe in another process, and compared as
// text with the one that was saved.
TEST_P(SettingsRoundTrip, LoadGivesBackEverySavedValue)
{
    SaveToIni(GetParam());
    EXPECT_EQ(LoadInChild(iniPath), RecordText(GetParam()));
}

// Besides the changed record, the default one is tried, because a later choice at its default is
// left out of the file and has to come back from the missing key.
INSTANTIATE_TEST_SUITE_P(Records, SettingsRoundTrip,
                         testing::Values(ChangedRecord(), TransmissionSettings{},
                                         WithTextSource(TextSource::None)));

// The other tests compare only what comes back, which would also hold if both directions changed
// together. This one reads the raw file and so fixes the stored form that existing stores have.
TEST_F(SettingsStoreTest, KeepsNumbersAndFlagsAsIntegersAndTextsAsUnicode)
{
    SaveToIni(ChangedRecord());
    QFile file(iniPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray ini = file.readAll();
    // In an INI file QSettings writes a space in a key as %20. "All symbols" is the opposite of
    // selectedOnly, so the record's true is stored as 0. Noise files are numbered from 1, so
    // "Noise File 2" is noiseFiles[1].
    for (const char* line : {"Paris%20system=1", "Train%20Text%20Need=0", "All%20symbols=0", "Tone=88",
                             "Text%20Type=1", "Midi%20Patch=101", "Head%20text=\"ЖЖЖ = VVV\"",
                             "Noise%20File%202=/home/пользователь/шум 2.wav", "Auto%20Text=4",
                             "Ladder%20Speed=180", "Ladder%20Step=25", "Call%20Region=1", "Portable%20Calls=0"})
        EXPECT_TRUE(ini.contains(line)) << line << "\n" << ini.toStdString();
    // Searches the whole file, so no text or path in ChangedRecord may contain either word.
    EXPECT_FALSE(ini.contains("true"));
    EXPECT_FALSE(ini.contains("false"));
}

// Off, a value added later is not stored, so a store that never used it is
// written as before.
TEST_F(SettingsStoreTest, StoresTheValuesAddedLaterOnlyWhenOn)
{
    // The key is a fragment that must be gone from the whole file when the value is off, so it
    // must not occur in another key or in a text of the record. storedOn is what has to be there
    // when it is on.
    struct Case {
        const char* key;
        const char* storedOn;
        std::function<void(TransmissionSettings&, bool on)> set;
    } cases[] = {
        {"Farnsworth", "Farnsworth%20Speed=95", [](TransmissionSettings& s, bool on) { s.FarnsworthSpeed = on ? 95 : 0; }},
        {"Aligned", "Aligned%20report=1", [](TransmissionSettings& s, bool on) { s.AlignedReport = on; }},
        {"Band", "Band=", [](TransmissionSettings& s, bool on) { s.band = on ? band::FindPreset("weak")->settings : band::BandSettings{}; }},
    };
    for (const Case& c : cases) {
        TransmissionSettings settings = ChangedRecord();
        // ChangedRecord has all three values on, so this save writes the key first. Without it the
        // next check would also pass for a store that skips an unused value but leaves an old one
        // in place.
        SaveToIni(settings);
        c.set(settings, false);
        SaveToIni(settings);
        QFile file(iniPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(c.key)) << c.key << ": the saved value was not taken away";
        // The same QFile is opened again below, and opening a file that is already open fails.
        file.close();
        c.set(settings, true);
        SaveToIni(settings);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains(c.storedOn)) << c.key;
    }
}

// Someone who never changes the later choices keeps a store with none of
// their keys, as it was before them; going back to a default takes its key out.
TEST_F(SettingsStoreTest, LaterChoicesAtTheirDefaultsAreNotWritten)
{
    // The changed record puts all the keys in the file first, so the second save has to remove
    // them, not just leave them out.
    SaveToIni(ChangedRecord());
    TransmissionSettings laterAtDefaults = ChangedRecord();
    laterAtDefaults.autoText = AutoText::Groups;
    laterAtDefaults.ladder = {};
    SaveToIni(laterAtDefaults);
    QFile file(iniPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray ini = file.readAll();
    for (const char* key : {"Auto%20Text", "Ladder%20Speed", "Ladder%20Step", "Call%20Region", "Portable%20Calls"})
        EXPECT_FALSE(ini.contains(key)) << key << "\n" << ini.toStdString();
    // With the keys gone, a load must still arrive at the same defaults, or leaving them out would
    // lose the user's choice.
    EXPECT_EQ(LoadInChild(iniPath), RecordText(laterAtDefaults));
}

using Expectation = std::function<TransmissionSettings(TransmissionSettings)>;

// One edit of a saved store and the record a load must then give. The key is the plain one,
// without %20, and expected is called with the record as it was saved.
struct EditCase {
    const char* name;
    const char* key;
    QVariant value; // invalid: the value is deleted
    Expectation expected;
};

// Applies the record's own Reset to a copy of what was saved, so a field that Reset leaves alone
// keeps its saved value in the expectation. Defaults, in contrast, ignores the saved record and
// gives a fresh one.
TransmissionSettings Reset(TransmissionSettings saved)
{
    saved.Reset();
    return saved;
}

// The parameter has no name as it is not used; it is there to fit the Expectation signature.
TransmissionSettings Defaults(TransmissionSettings) { return {}; }

// The saved record with one change.
Expectation Changed(void (*change)(TransmissionSettings&))
{
    // The saved record arrives by value, so the change is made to a copy. The cases pass lambdas
    // without captures, which turn into the plain function pointer that is kept here.
    return [change](TransmissionSettings saved) {
        change(saved);
        return saved;
    };
}

class SettingsEdited : public SettingsStoreTest, public testing::WithParamInterface<EditCase> {};

// Saves the changed record, makes one edit and loads the result in a child. As all else in the
// store is valid, any difference in the loaded record comes from that edit.
TEST_P(SettingsEdited, LoadsAsTheFallbackRulesSay)
{
    const EditCase& edit = GetParam();
    const TransmissionSettings saved = ChangedRecord();
    SaveToIni(saved);
    // The edit works on a new QSettings object that is gone before the child starts, so the child
    // finds the edited file.
    EditIni([&](QSettings& ini) {
        // A case written with {} holds an invalid QVariant, which means that the key is removed.
        // An empty string is a valid value and is stored, as in NumberEmpty.
        if (edit.value.isValid())
            ini.setValue(QString::fromLatin1(edit.key), edit.value);
        else
            ini.remove(QString::fromLatin1(edit.key));
    });
    EXPECT_EQ(LoadInChild(iniPath), RecordText(edit.expected(saved)));
}

// A bad or missing older number or flag costs the whole record, a missing text is only empty, and
// a later key that is missing or unreadable loses only its own value. Some numbers are brought to
// the nearest limit, so a tone of 300 gives 110 and one of 0 gives 40, while others, such as the
// Midi channel, are kept as stored. Each case's name becomes part of the test's name, so it must
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Edits, SettingsEdited,
    testing::Values(
        // The last flag missing: everything was read, and the reset undoes it.
        EditCase{"AllSymbolsDeleted", "All symbols", {}, Reset},
        EditCase{"FirstNumberDeleted", "Number 1", {}, Defaults},
        EditCase{"NumberNotAnInteger", "Pause Delay", QStringLiteral("seven"), Defaults},
        EditCase{"NumberEmpty", "Char In Groupe", QStringLiteral(""), Defaults},
        EditCase{"FlagNotAnInteger", "Coda text need", QStringLiteral("true"), Reset},
        EditCase{"NumberTooLargeForAnInteger", "Midi Patch", QStringLiteral("99999999999"), Defaults},
        // Read before the gap, the noise files stay; TrainTextNeed keeps its initial value.
        EditCase{"TrainTextNeedDeleted", "Train Text Need", {},
                 [](TransmissionSettings saved) {
                     // Neither Reset nor Defaults fits here: all but the noise files must equal a
                     // fresh record.
                     TransmissionSettings expected;
                     expected.noiseFiles = saved.noiseFiles;
                     return expected;
                 }},
        EditCase{"SymbolsSetDeleted", "Symbols set", {},
                 Changed([](TransmissionSettings& s) { s.selection.text.clear(); })},
        EditCase{"HeadTextDeleted", "Head text", {},
                 Changed([](TransmissionSettings& s) { s.framing.HeadText.clear(); })},
        EditCase{"NoiseFileDeleted", "Noise File 2", {},
                 Changed([](TransmissionSettings& s) { s.noiseFiles[1].clear(); })},
        EditCase{"TextNotAText", "Symbols set", QByteArray("ABC"), Reset},
        EditCase{"TextWithUnquotedCommas", "Head text", QStringList{QStringLiteral("VVV"), QStringLiteral("X")},
                 Changed([](TransmissionSettings& s) { s.framing.HeadText = "VVV, X"; })},
        EditCase{"TextSourceAboveRange", "Text Type", 7,
                 Changed([](TransmissionSettings& s) { s.textSource = TextSource::Manual; })},
        EditCase{"TextSourceBelowRange", "Text Type", -5,
                 Changed([](TransmissionSettings& s) { s.textSource = TextSource::None; })},
        EditCase{"ToneAboveRange", "Tone", 300,
                 Changed([](TransmissionSettings& s) { s.Tone = 110; })},
        EditCase{"ToneBelowRange", "Tone", 0,
                 Changed([](TransmissionSettings& s) { s.Tone = 40; })},
        // Taken as they are; the arrows and the rendering bring them into range.
        EditCase{"TextTypeOutOfRange", "Morse Text Type", 7,
                 Changed([](TransmissionSettings& s) { s.MorseTextType = 7; })},
        EditCase{"ChannelOutOfRange", "Midi Chanell", 99,
                 Changed([](TransmissionSettings& s) { s.MidiChanell = 99; })},
        EditCase{"DigitTakenAsItIs", "Number 4", 12, Changed([](TransmissionSettings& s) { s.Number[3] = 12; })},
        // Values that size a text are kept small enough for a run to end.
        EditCase{"HugeGroupCountDigit", "Number Groupe 1", 1000000,
                 Changed([](TransmissionSettings& s) { s.NumberGroupe[0] = 9; })},
        EditCase{"HugeStopSpeedDigit", "Stop Number Speed 1", 1000000,
                 Changed([](TransmissionSettings& s) { s.StopNumberSpeed[0] = 9; })},
        EditCase{"NegativeStartSpeedDigit", "Start Number Speed 2", -4,
                 Changed([](TransmissionSettings& s) { s.StartNumberSpeed[1] = 0; })},
        EditCase{"HugeGroupSize", "Char In Groupe", 1000000000,
                 Changed([](TransmissionSettings& s) { s.CharInGroupe = 10; })},
        // Added later: a store from before it loads whole, with it off.
        EditCase{"FarnsworthDeleted", "Farnsworth Speed", {},
                 Changed([](TransmissionSettings& s) { s.FarnsworthSpeed = 0; })},
        EditCase{"FarnsworthNotANumber", "Farnsworth Speed", QStringLiteral("fast"),
                 Changed([](TransmissionSettings& s) { s.FarnsworthSpeed = 0; })},
        EditCase{"FarnsworthAboveRange", "Farnsworth Speed", 5000,
                 Changed([](TransmissionSettings& s) { s.FarnsworthSpeed = 399; })},
        EditCase{"AlignedReportDeleted", "Aligned report", {},
                 Changed([](TransmissionSettings& s) { s.AlignedReport = false; })},
        EditCase{"AlignedReportOtherThanOne", "Aligned report", 5,
                 Changed([](TransmissionSettings& s) { s.AlignedReport = true; })},
        EditCase{"BandDeleted", "Band", {}, Changed([](TransmissionSettings& s) { s.band = {}; })},
        EditCase{"BandMalformed", "Band", QStringLiteral("snr=loud qsb=0.2"),
                 Changed([](TransmissionSettings& s) { s.band = {}; })},
        EditCase{"BandOutOfRange", "Band", QStringLiteral("snr=5 filter=20"),
                 Changed([](TransmissionSettings& s) { s.band = {}; })},
        EditCase{"BandFromAnEditor", "Band", QStringLiteral("snr=5 qrm=-100:-3:80:call"),
                 Changed([](TransmissionSettings& s) {
                     // Cleared first, because the text names only two parts and the rest of the
                     // saved band must not remain. "qrm=-100:-3:80:call" gives one entry, {-100,
                     // -3, 80, true}, where the word call stands for the true.
                     s.band = {};
                     s.band.snrDb = 5;
                     s.band.qrm = {{-100, -3, 80, true}};
                 })},
        EditCase{"FlagOtherThanOne", "Paris system", 5,
                 Changed([](TransmissionSettings& s) { s.ParisSystem = true; })},
        // The later choices: a store older than them loads with their
        // defaults, and a bad one loses only itself.
        EditCase{"LadderSpeedDeleted", "Ladder Speed", {},
                 Changed([](TransmissionSettings& s) { s.ladder.startSpeed = kLadderSpeedLimit.defaultValue; })},
        EditCase{"CallRegionDeleted", "Call Region", {}, Changed([](TransmissionSettings& s) { s.ladder.region = 0; })},
        EditCase{"PortableCallsDeleted", "Portable Calls", {},
                 Changed([](TransmissionSettings& s) { s.ladder.portable = true; })},
        EditCase{"AutoTextDeleted", "Auto Text", {},
                 Changed([](TransmissionSettings& s) { s.autoText = AutoText::Groups; })},
        EditCase{"AutoTextAboveRange", "Auto Text", 9,
                 Changed([](TransmissionSettings& s) { s.autoText = AutoText::RussianQso; })},
        EditCase{"LadderStepBelowRange", "Ladder Step", 0,
                 Changed([](TransmissionSettings& s) { s.ladder.step = kLadderStepLimit.lowest; })},
        EditCase{"LadderSpeedNotAnInteger", "Ladder Speed", QStringLiteral("fast"),
                 Changed([](TransmissionSettings& s) { s.ladder.startSpeed = kLadderSpeedLimit.defaultValue; })},
        EditCase{"CallRegionAboveRange", "Call Region", 1000000000,
                 Changed([](TransmissionSettings& s) { s.ladder.region = kCallRegionLimit.highest; })},
        // The volumes came later: a store without them, or with a bad one,
        // loads at the full level and loses nothing else.
        EditCase{"TextVolumeDeleted", "Text Volume", {},
                 Changed([](TransmissionSettings& s) { s.textVolume = 100; })},
        EditCase{"NoiseVolumeAboveRange", "Noise Volume", 300,
                 Changed([](TransmissionSettings& s) { s.noiseVolume = 100; })},
        EditCase{"TextVolumeBelowRange", "Text Volume", -5,
                 Changed([](TransmissionSettings& s) { s.textVolume = 0; })},
        EditCase{"NoiseVolumeNotANumber", "Noise Volume", QStringLiteral("loud"),
                 Changed([](TransmissionSettings& s) { s.noiseVolume = 100; })}),
    [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

// At the full level the volumes are not written, so a store stays byte for
// byte as it was; another level is written, and going back removes it.
TEST_F(SettingsStoreTest, VolumesAreWrittenOnlyAwayFromTheFullLevel)
{
    // Saves the changed record with the two given volumes and returns the file's bytes. All else
    // is the same in each call, so a difference between two results comes from the volumes. Each
    // call saves over the file left by the one before.
    const auto saved = [this](int textVolume, int noiseVolume) {
        TransmissionSettings settings = ChangedRecord();
        settings.textVolume = textVolume;
        settings.noiseVolume = noiseVolume;
        SaveToIni(settings);
        QFile file(iniPath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const QByteArray full = saved(100, 100);
    // The bare word covers both keys at once, which works as long as no other key or text in the
    // record contains it.
    EXPECT_FALSE(full.contains("Volume")) << full.toStdString();
    // Only one volume is lowered, which shows that each is judged by itself and does not bring the
    // other's key along.
    const QByteArray lower = saved(40, 100);
    EXPECT_TRUE(lower.contains("Text%20Volume=40")) << lower.toStdString();
    EXPECT_FALSE(lower.contains("Noise%20Volume")) << lower.toStdString();
    // Compares whole files: after the lower level has been stored and taken back, neither a
    // leftover key nor a changed order may remain.
    EXPECT_EQ(saved(100, 100), full);
}

// A file cut in the middle is still partly readable, yet none of the values that survive may be
// mixed with defaults.
TEST_F(SettingsStoreTest, TruncatedFileFallsBackToTheDefaults)
{
    SaveToIni(ChangedRecord());
    QFile file(iniPath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray whole = file.readAll();
    const qsizetype cut = whole.size() / 2;
    // Makes sure the cut falls before the tone, so that a value the load needs is really missing.
    // If "Tone=" were not in the file at all, indexOf would give -1 and this would fail too.
    ASSERT_LT(cut, whole.indexOf("Tone=")); // the tone, read ninth, is lost
    ASSERT_TRUE(file.resize(cut));
    // Closed before the child starts, so that it reads the shortened file.
    file.close();
    EXPECT_EQ(LoadInChild(iniPath), RecordText({}));
}

// A way to leave something unusable, or nothing at all, at the path given to make. The name
// becomes part of the test's name.
struct BrokenFile {
    const char* name;
    std::function<void(const QString& path)> make;
};

class SettingsBrokenFile : public SettingsStoreTest, public testing::WithParamInterface<BrokenFile> {};

// LoadInChild also expects exit status 0, so a broken file counts as an empty store and not as an
// error. That differs from a store that is not a regular file, where the load is reported.
TEST_P(SettingsBrokenFile, FallsBackToTheDefaultsWithoutACrash)
{
    GetParam().make(iniPath);
    EXPECT_EQ(LoadInChild(iniPath), RecordText({}));
}

struct NonRegularStore {
    const char* name;
    const char* make;  // shell words that make "$store"
    const char* kind;  // what stat says it still is afterwards
    bool ownDevices;   // needs a private mount namespace with a tmpfs of its own
};

class SettingsNotARegularFile : public SettingsStoreTest, public testing::WithParamInterface<NonRegularStore> {};

// The native store, since only there does the store itself open the file:
// loading reports it and gives the defaults at once, saving reports it and
// leaves it what it was.
TEST_P(SettingsNotARegularFile, IsReportedNeverReadNorReplaced)
{
    // The parameter outlives the test body, so a reference to it is enough.
    const NonRegularStore& store = GetParam();
    // In the script $1 is the configuration folder and $2 the probe, while arg() puts the case's
    // command in place of %1 and leaves %F for stat. Status 99 marks a failed setup. A probe
    // blocked on opening the store is stopped after 15 seconds, and timeout then returns 124,
    // which shows in the echoed line; two such waits still fit in Run's minute. Without -L, stat
    // describes a link itself and not its target.
    QString script = QStringLiteral(R"(store="$1/Varnel/Zorvik.conf"; mkdir -p "$1/Varnel" && %1 || exit 99
timeout 15 "$2" load-native; echo "load=$?"
timeout 15 "$2" save-native; echo "save=$?"
stat -c "kind=%F" "$store")")
                         .arg(QString::fromLatin1(store.make));
    QString program = QStringLiteral("sh");
    // The word after the script becomes $0, so the folder and the probe that follow arrive as $1
    // and $2.
    QStringList arguments{QStringLiteral("-c"), script, QStringLiteral("sh"), configHome,
                          QStringLiteral(SETTINGS_PROBE)};
    if (store.ownDevices) {
        // Tries the namespace with a command that does nothing. A missing unshare program gives -1
        // here and skips the test as well.
        if (Run(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("true")}).exitCode != 0)
            GTEST_SKIP() << "no private mount namespace here (unshare -m needs privileges)";
        // The mount needs an existing folder, and the script's own mkdir runs only after the
        // mount.
        ASSERT_TRUE(QDir().mkpath(configHome));
        // Goes in front of the script, because a mount made later would cover the store that was
        // just created. Status 98 tells a failed mount from a failed setup, which is 99.
        script.prepend(QStringLiteral(R"(mount -t tmpfs tmpfs "$1" || exit 98
)"));
        // The list is built again because the earlier one holds a copy of the script from before
        // the mount was added. Private propagation keeps the mount inside the namespace, which
        // ends with its last process.
        arguments = QStringList{QStringLiteral("-m"), QStringLiteral("--propagation"), QStringLiteral("private"),
                                QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"),
                                configHome, QStringLiteral(SETTINGS_PROBE)};
        program = QStringLiteral("unshare");
    }
    const ProbeResult result = Run(program, arguments);
    const std::string location = configHome.toStdString() + "/Varnel/Zorvik.conf";
    // The script's status is that of its last command, stat, or 98 or 99 from the setup. The
    // probe's own statuses are in the text, as load= and save=.
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // The text is compared as a whole, in the order it is printed. Loading gives the location, the
    // message and then the default record; saving gives only the message, since the probe prints
    // the location only after a save that worked. The last line shows that the store is still of
    // the same kind.
    EXPECT_EQ(result.output, location + "\nCannot read \"" + location +
                                 "\". Check that the file exists and is readable.\n" + RecordText({}) +
                                 "load=1\nCannot write \"" + location +
                                 "\". Check the folder's permissions and free space.\nsave=1\nkind=" + store.kind +
                                 "\n");
}

// The link points to a pipe outside the store's folder, and the kind expected afterwards is the
// link, so a save that replaced it with a regular file would show. Only the device needs the
// private mount, as its node is made there.
INSTANTIATE_TEST_SUITE_P(
    Stores, SettingsNotARegularFile,
    testing::Values(NonRegularStore{"Fifo", R"(mkfifo "$store")", "fifo", false},
                    NonRegularStore{"Folder", R"(mkdir "$store")", "directory", false},
                    NonRegularStore{"LinkToAFifo", R"(mkfifo "$1/pipe" && ln -s "$1/pipe" "$store")",
                                    "symbolic link", false},
                    NonRegularStore{"Device", R"(mknod "$store" c 1 3)", "character special file", true}),
    [](const testing::TestParamInfo<NonRegularStore>& info) { return info.param.name; });

// Replaces what the file held, and the data is on its way to disk before the caller goes on, as
// the QFile closes on return. A failed ASSERT leaves only this function, not the test that called
// it.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsBrokenFile,
    testing::Values(BrokenFile{"Missing", [](const QString&) {}},
                    BrokenFile{"Binary",
                               [](const QString& path) {
                                   // As 7919 is odd, each run of 256 steps gives every byte value
                                   // once, starting with 0 and 239, so zero bytes, line ends and
                                   // brackets all occur. The 4096 bytes hold 16 such runs, and the
                                   // largest product, about 32 million, fits an int.
                                   QByteArray bytes;
                                   for (int i = 0; i < 4096; ++i)
                                       bytes.append(static_cast<char>((i * 7919) % 256));
                                   WriteBytes(path, bytes);
                               }},
                    BrokenFile{"Malformed",
                               [](const QString& path) {
                                   // Joins several faults: a section name that is not closed, an
                                   // opening quote without its end, a line without a key, bare
                                   // backslashes, stray brackets and a doubled equals sign.
                                   WriteBytes(path, "[General\nNumber%201=\"1\n=5\n\\\\\\\n[]]\nTone==\n");
                               }}),
    [](const testing::TestParamInfo<BrokenFile>& info) { return info.param.name; });

// Loads and saves through one store object, as a running program does, and not with a new one for
// each step.
TEST_F(SettingsStoreTest, MalformedFileLoadedThenSavedIsWrittenAnew)
{
    WriteBytes(iniPath, "[General\nTone==\n\\\\\n");
    QSettings ini(iniPath, QSettings::IniFormat);
    SettingsStore store(ini);
    // Starts from the changed record and not from a fresh one, so the comparison shows that the
    // load has reset what the caller passed in.
    TransmissionSettings settings = ChangedRecord();
    store.Load(settings);
    EXPECT_EQ(settings, Reset(ChangedRecord()));

    settings = ChangedRecord();
    // The same QSettings object has already read the malformed file, and that must not make a
    // later save fail.
    EXPECT_NO_THROW(store.Save(settings));
    // The local QSettings is still alive here, so the child sees what Save itself has put in the
    // file, not what a destructor would write later.
    EXPECT_EQ(LoadInChild(iniPath), RecordText(settings));
}

TEST_F(SettingsStoreTest, HugeTextIsCutAndTheRestLoads)
{
    TransmissionSettings saved = ChangedRecord();
    // Ten mebibytes of a letter that takes one byte both in Windows-1251 and in UTF-8, so the cut
    // falls at the same place whichever of them is counted.
    saved.selection.text = std::string(10 * 1024 * 1024, 'A');
    SaveToIni(saved);

    // Only the text is shortened in the expectation; all other values must come back as saved.
    saved.selection.text.resize(SettingsStore::kMaxTextLength);
    EXPECT_EQ(LoadInChild(iniPath), RecordText(saved));
}

TEST_F(SettingsStoreTest, UnwritableFileIsReportedInBothLanguages)
{
    // A regular file stands where the path needs a folder, so the store cannot be created even by
    // a user whom permissions do not stop.
    WriteBytes(dir.filePath(QStringLiteral("plain file")), "not a folder");
    QSettings ini(dir.filePath(QStringLiteral("plain file/store.ini")), QSettings::IniFormat);
    SettingsStore store(ini);
    try {
        store.Save(ChangedRecord());
        // Reached only if Save did not throw. FAIL records the failure and returns, so the handler
        // below does not take it for an error from the store.
        FAIL() << "Save reported success";
    } catch (const Error& error) {
        // The error has to carry its kind and the store's path, since both messages are made from
        // the error object alone.
        EXPECT_EQ(error.kind(), ErrorKind::FileWrite);
        EXPECT_EQ(error.path(), store.Location().toStdString());
        EXPECT_NE(EnglishMessage(error).find("plain file/store.ini"), std::string::npos);
        EXPECT_NE(RussianMessage(error).find("plain file/store.ini"), std::string::npos);
    }
}

TEST_F(SettingsStoreTest, NativeStoreIsAnIniFileInTheConfigurationFolder)
{
    // The location is written out here and not asked from the store, so a change of folder or file
    // name, which would leave users without their settings, fails the test.
    const std::string location = dir.filePath(QStringLiteral("config/Varnel/Zorvik.conf")).toStdString();
    // Saving and loading run in two separate processes that share only the temporary configuration
    // folder.
    const ProbeResult saved = RunProbe({QStringLiteral("save-native")});
    ASSERT_EQ(saved.exitCode, 0) << saved.output;
    // Nothing but the location may be printed, so an error message would fail this too.
    EXPECT_EQ(saved.output, location + "\n");

    const ProbeResult loaded = RunProbe({QStringLiteral("load-native")});
    EXPECT_EQ(loaded.exitCode, 0);
    EXPECT_EQ(loaded.output, location + "\n" + RecordText(ChangedRecord()));
}

TEST_F(SettingsStoreTest, NativeStoreThatCannotBeWrittenFailsWithAMessage)
{
    // Set before the child is started, as Run copies it into the environment then. The store's
    // folders would have to be made below a regular file, which cannot work.
    configHome = dir.filePath(QStringLiteral("plain file"));
    WriteBytes(configHome, "not a folder");
    const ProbeResult saved = RunProbe({QStringLiteral("save-native")});
    EXPECT_EQ(saved.exitCode, 1);
    // rfind with position 0 can match only at the start, so this checks the beginning of the
    // message and leaves the path after it open.
    EXPECT_EQ(saved.output.rfind("Cannot write \"", 0), 0u) << saved.output;
}

TEST_F(SettingsStoreTest, FirstStartOfTheNativeStoreLoadsTheDefaults)
{
    const ProbeResult loaded = RunProbe({QStringLiteral("load-native")});
    // No earlier step has made the configuration folder, and its absence is not an error: the
    // probe must exit with 0.
    EXPECT_EQ(loaded.exitCode, 0);
    // Looks for the record inside the output, because the probe prints the location on a line
    // before it.
    EXPECT_NE(loaded.output.find(RecordText({})), std::string::npos);
}

} // namespace
} // namespace zorvik::test

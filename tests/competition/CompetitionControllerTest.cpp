// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingHost.h"

#include "common/Cp1251.h"
#include "common/Error.h"
#include "generator/GroupGenerator.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace zorvik::test {
namespace {

// Plays competitions through a `CompetitionController` against a `RecordingHost`, which supplies
// the settings and records texts, statuses, timers and the protocol. A test fills `host.settings`,
// creates the controller and either lets the host run it to the end or calls `Run` and then feeds
// timer ticks, text ends and stops by hand. The checks read what the host recorded. They cover the
// timetable and seeds of the texts, the countdown, stopping, end events that belong to an earlier
// play, host failures and the protocol.
void SetSpeedDigits(std::array<int, 3>& digits, int speed)
{
    // 50 becomes {0, 5, 0} and 100 becomes {1, 0, 0}. A speed above 999 would put more than one
    // digit into the first place.
    digits = {speed / 100, speed / 10 % 10, speed % 10};
}

// Text number 1 2 3 4, letters, five symbols a group.
TransmissionSettings CompetitionSettings(int start, int stop, bool training)
{
    TransmissionSettings settings;
    settings.Number = {1, 2, 3, 4};
    SetSpeedDigits(settings.StartNumberSpeed, start);
    SetSpeedDigits(settings.StopNumberSpeed, stop);
    settings.TrainTextNeed = training;
    return settings;
}

// The literals in this file are UTF-8, while the protocol is kept in Windows-1251.
std::string Cp1251(std::string_view utf8) { return Utf8ToCp1251(utf8); }

// Counts words separated by white space. The prefix and the speed of a text are words as well,
// which is why callers expect 2 more than the number of groups.
int GroupCount(const std::string& groups)
{
    std::istringstream words(groups);
    int count = 0;
    for (std::string word; words >> word;)
        ++count;
    return count;
}

struct ExpectedText {
    std::string prefix; // "TRAIN ", "OOOOO " or "00000 "
    // The speed the text is played at and announces. Under the Paris setting it differs from the
    // configured one: 100 becomes 85 for letters and 70 for the mixed type.
    int renderSpeed;
    // The seed is 1, 2, 3 and this digit. With the number 1 2 3 4 the training text takes 3, one
    // less than the number's last digit, and the competition texts take 4, 5, 6 in turn.
    int lastSeedDigit;
    int second; // when it starts
};

struct Scenario {
    const char* name;
    int start;
    int stop;
    bool training;
    // The scenarios use 0 for letters, 1 for Cyrillic, 2 for digits and 5 for mixed text. 7 lies
    // outside the known types.
    int textType;
    bool paris;
    std::vector<ExpectedText> texts;
};

// Empty, as it only ties the scenario parameter to the test.
class CompetitionScenario : public testing::TestWithParam<Scenario> {};

TEST_P(CompetitionScenario, PlaysEveryTextWithItsSeedAndCompletes)
{
    const Scenario& scenario = GetParam();
    RecordingHost host;
    host.settings = CompetitionSettings(scenario.start, scenario.stop, scenario.training);
    host.settings.MorseTextType = scenario.textType;
    host.settings.ParisSystem = scenario.paris;
    CompetitionController controller(host);

    host.RunToEnd(controller);

    // An ASSERT, because the loop below indexes `host.plays` by the expected count.
    ASSERT_EQ(host.plays.size(), scenario.texts.size());
    for (std::size_t i = 0; i < scenario.texts.size(); ++i) {
        const ExpectedText& expected = scenario.texts[i];
        SymbolSelection selection;
        // The expected groups are generated afresh from the same seed. Their number follows the
        // played speed: 50 gives 50 / 5 + 1 = 11 groups, and 85 gives 18.
        const std::string groups = GenerateGroups(expected.renderSpeed / 5 + 1, scenario.textType, 1, 2, 3,
                                                  expected.lastSeedDigit, 5, selection);
        SCOPED_TRACE(i);
        EXPECT_EQ(host.plays[i].text, expected.prefix + std::to_string(expected.renderSpeed) + " " + groups);
        EXPECT_EQ(host.plays[i].speed, expected.renderSpeed);
        EXPECT_EQ(host.plays[i].second, expected.second);
    }
    EXPECT_EQ(host.currentText, host.plays.back().text);
    EXPECT_EQ(host.status, CompetitionStatus{CompetitionPhase::Completed});
    EXPECT_FALSE(controller.IsRunning());
    EXPECT_FALSE(host.running);
    EXPECT_FALSE(host.compTimer);
    EXPECT_FALSE(host.trainTimer);
    // The gauge is reset once and the files are deleted once for the whole competition, not once
    // per text.
    EXPECT_EQ(host.gaugeResets, 1);
    EXPECT_EQ(host.fileDeletions, 1);
}

// Speeds rise by ten from start to end. Without training the first text comes on the first tick,
// at second 1, and the others at 61 and 121. A training text starts inside `Run`, at second 0, and
// the competition texts follow at 60, 120 and 180. A start above the end still plays one text.
INSTANTIATE_TEST_SUITE_P(
    Competitions, CompetitionScenario,
    testing::Values(
        Scenario{"Start50End70", 50, 70, false, 0, false,
                 {{"OOOOO ", 50, 4, 1}, {"OOOOO ", 60, 5, 61}, {"OOOOO ", 70, 6, 121}}},
        Scenario{"Start50End70WithTraining", 50, 70, true, 0, false,
                 {{"TRAIN ", 50, 3, 0}, {"OOOOO ", 50, 4, 60}, {"OOOOO ", 60, 5, 120}, {"OOOOO ", 70, 6, 180}}},
        Scenario{"StartAboveEndPlaysOneText", 100, 50, false, 0, false, {{"OOOOO ", 100, 4, 1}}},
        Scenario{"ParisLetters", 100, 100, false, 0, true, {{"OOOOO ", 85, 4, 1}}},
        Scenario{"ParisCyrillicWithTraining", 100, 110, true, 1, true,
                 {{"TRAIN ", 85, 3, 0}, {"OOOOO ", 85, 4, 60}, {"OOOOO ", 95, 5, 120}}},
        Scenario{"DigitsWithTraining", 30, 40, true, 2, false,
                 {{"TRAIN ", 30, 3, 0}, {"00000 ", 30, 4, 60}, {"00000 ", 40, 5, 120}}},
        Scenario{"ParisMixed", 100, 100, false, 5, true, {{"00000 ", 70, 4, 1}}},
        Scenario{"SpeedZeroRendersAtFive", 0, 0, false, 0, false, {{"OOOOO ", 5, 4, 1}}},
        Scenario{"TextTypeOutOfRangeActsAsLetters", 50, 50, false, 7, false, {{"OOOOO ", 50, 4, 1}}}),
    [](const testing::TestParamInfo<Scenario>& info) { return info.param.name; });

TEST(CompetitionTexts, AreTheGeneratedGroupsOfTheTextNumber)
{
    RecordingHost host;
    host.settings = CompetitionSettings(50, 50, false);
    host.settings.Number = {0, 0, 0, 0};
    CompetitionController controller(host);
    host.RunToEnd(controller);
    ASSERT_EQ(host.plays.size(), 1u);
    // `rfind` with position 0 can match only at the beginning, so this asks whether the text
    // starts so. The groups are spelled out here because the scenarios above take theirs from
    // `GenerateGroups` and would not notice a change in the generator.
    EXPECT_EQ(host.plays[0].text.rfind("OOOOO 50 ERVHJ YXDKQ FJCVG UXLAG ", 0), 0u) << host.plays[0].text;
    EXPECT_EQ(GroupCount(host.plays[0].text), 2 + 11);
}

TEST(CompetitionTexts, ParisLettersAtHundredSendEightyFiveWithEighteenGroups)
{
    RecordingHost host;
    host.settings = CompetitionSettings(100, 100, false);
    host.settings.ParisSystem = true;
    CompetitionController controller(host);
    host.RunToEnd(controller);
    ASSERT_EQ(host.plays.size(), 1u);
    EXPECT_EQ(host.plays[0].text.rfind("OOOOO 85 ", 0), 0u);
    // 85 / 5 + 1 = 18 groups, after the prefix and the speed.
    EXPECT_EQ(GroupCount(host.plays[0].text), 2 + 18);
}

TEST(CompetitionStatus, CountsDownEveryPauseFrom59To1)
{
    RecordingHost host;
    host.settings = CompetitionSettings(50, 60, true);
    CompetitionController controller(host);
    host.RunToEnd(controller);

    // A pause already carries the speed and number of the text to come, so the second countdown
    // shows 60 and 2. The countdown has no 0: the tick after 1 starts the text and reports that
    // instead.
    std::vector<CompetitionStatus> expected{{CompetitionPhase::Training, 50}};
    for (int left = 59; left >= 1; --left)
        expected.push_back({CompetitionPhase::Pause, 50, 1, left});
    expected.push_back({CompetitionPhase::Text, 50, 1});
    for (int left = 59; left >= 1; --left)
        expected.push_back({CompetitionPhase::Pause, 60, 2, left});
    expected.push_back({CompetitionPhase::Text, 60, 2});
    expected.push_back({CompetitionPhase::Completed});
    EXPECT_EQ(host.statuses, expected);
}

TEST(CompetitionStatus, NominalSpeedsWhileTextsCarryTheEffectiveOne)
{
    RecordingHost host;
    host.settings = CompetitionSettings(100, 100, true);
    host.settings.ParisSystem = true;
    CompetitionController controller(host);
    controller.Run();
    // The status shows the configured 100, while the text announces 85.
    EXPECT_EQ(host.status, (CompetitionStatus{CompetitionPhase::Training, 100}));
    EXPECT_EQ(host.plays.back().text.rfind("TRAIN 85 ", 0), 0u);
}

struct StopCase {
    const char* name;
    bool training;
    // Takes the running controller to the moment at which it is stopped.
    std::function<void(RecordingHost&, CompetitionController&)> before;
    // How often the player must be stopped: 0 if no text has been played yet, and 1 once one has,
    // even when the stop falls in the pause after it.
    int expectedPlayerStops;
    std::size_t expectedPlays;
};

class CompetitionStop : public testing::TestWithParam<StopCase> {};

TEST_P(CompetitionStop, EndsAtOnceAndPlaysNothingMore)
{
    const StopCase& stopCase = GetParam();
    RecordingHost host;
    host.settings = CompetitionSettings(50, 70, stopCase.training);
    CompetitionController controller(host);
    controller.Run();
    stopCase.before(host, controller);

    controller.Stop();

    EXPECT_FALSE(controller.IsRunning());
    EXPECT_EQ(host.status, CompetitionStatus{CompetitionPhase::Stopped});
    EXPECT_EQ(host.playerStops, stopCase.expectedPlayerStops);
    EXPECT_FALSE(host.running);
    EXPECT_FALSE(host.compTimer);
    EXPECT_FALSE(host.trainTimer);
    EXPECT_EQ(host.gaugeResets, 1);
    EXPECT_EQ(host.fileDeletions, 1);

    // The end event of a stopped text and later ticks change nothing.
    if (!host.plays.empty())
        controller.TextEnded(host.plays.back().play);
    // The remaining texts would have started within 180 seconds at the latest, so 200 ticks would
    // reveal one still scheduled.
    for (int i = 0; i < 200; ++i)
        host.TickTimer(controller);
    EXPECT_EQ(host.plays.size(), stopCase.expectedPlays);
    EXPECT_EQ(host.status, CompetitionStatus{CompetitionPhase::Stopped});
    EXPECT_FALSE(controller.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Moments, CompetitionStop,
    testing::Values(
        // Right after start-up the text player has never been opened.
        StopCase{"InTheFirstSecond", false, [](RecordingHost&, CompetitionController&) {}, 0, 0},
        StopCase{"DuringTheTrainingText", true, [](RecordingHost&, CompetitionController&) {}, 1, 1},
        StopCase{"DuringAText", false, [](RecordingHost& host, CompetitionController& c) { host.TickTimer(c); },
                 1, 1},
        StopCase{"DuringAPause", false,
                 [](RecordingHost& host, CompetitionController& c) {
                     // The first tick starts a text, its end opens the pause, and 30 more ticks
                     // lead to about the middle of it.
                     host.TickTimer(c);
                     host.EndText(c);
                     for (int i = 0; i < 30; ++i)
                         host.TickTimer(c);
                 },
                 1, 1}),
    [](const testing::TestParamInfo<StopCase>& info) { return info.param.name; });

// An end event is stale when its play number belongs to a play other than the one the controller
// is waiting for.
struct StaleEndCase {
    const char* name;
    bool training;
    // Brings the controller to the moment the stale end arrives; returns its play number.
    std::function<PlayNumber(RecordingHost&, CompetitionController&)> start;
};

class CompetitionStaleEnd : public testing::TestWithParam<StaleEndCase> {};

TEST_P(CompetitionStaleEnd, IsIgnored)
{
    const StaleEndCase& staleCase = GetParam();
    RecordingHost host;
    host.settings = CompetitionSettings(50, 70, staleCase.training);
    CompetitionController controller(host);
    const PlayNumber stalePlay = staleCase.start(host, controller);
    // Taken after the set-up and before the stale end, so that any reaction to that end shows as a
    // difference.
    const std::size_t playsBefore = host.plays.size();
    const bool timerBefore = host.compTimer;
    const CompetitionStatus statusBefore = host.status;

    controller.TextEnded(stalePlay);

    EXPECT_TRUE(controller.IsRunning());
    EXPECT_EQ(host.plays.size(), playsBefore);
    EXPECT_EQ(host.compTimer, timerBefore);
    EXPECT_EQ(host.status, statusBefore);

    // The competition then runs as if the stale end had never come.
    host.DriveToEnd(controller);
    std::vector<int> speeds;
    for (const PlayRecord& play : host.plays)
        speeds.push_back(play.speed);
    // The training text runs at the first speed, so 50 appears twice.
    const std::vector<int> expected = staleCase.training ? std::vector<int>{50, 50, 60, 70}
                                                         : std::vector<int>{50, 60, 70};
    EXPECT_EQ(speeds, expected);
    EXPECT_EQ(host.status, CompetitionStatus{CompetitionPhase::Completed});
}

// Starts the competition while a send run is playing. `Run` must stop that run once, and the
// number returned is that of the run, whose end event arrives only afterwards.
PlayNumber RunDuringSendRun(RecordingHost& host, CompetitionController& controller)
{
    const PlayNumber sendRun = host.StartSendRun();
    controller.Run();
    EXPECT_EQ(host.sendRunStops, 1);
    return sendRun;
}

// Stops a competition during its first text and starts another with training, so the old text's
// end arrives while the training text plays.
PlayNumber RunAgainAfterStoppedText(RecordingHost& host, CompetitionController& controller)
{
    host.settings.TrainTextNeed = false;
    controller.Run();
    host.TickTimer(controller);
    // Has to be read before `plays` is cleared below. The clearing leaves only the second
    // competition's texts for the later comparison of speeds.
    const PlayNumber stopped = host.plays.back().play;
    controller.Stop();
    host.settings.TrainTextNeed = true;
    host.plays.clear();
    controller.Run();
    return stopped;
}

INSTANTIATE_TEST_SUITE_P(
    Sources, CompetitionStaleEnd,
    testing::Values(StaleEndCase{"OfASendRunInTheFirstPause", false, RunDuringSendRun},
                    StaleEndCase{"OfASendRunDuringTheTrainingText", true, RunDuringSendRun},
                    StaleEndCase{"OfAStoppedCompetitionText", true, RunAgainAfterStoppedText}),
    [](const testing::TestParamInfo<StaleEndCase>& info) { return info.param.name; });

TEST(CompetitionRun, LeavesASendRunAloneWhenNoneIsPlaying)
{
    RecordingHost host;
    host.settings = CompetitionSettings(50, 70, false);
    CompetitionController controller(host);
    controller.Run();
    EXPECT_EQ(host.sendRunStops, 0);
    EXPECT_TRUE(host.running);
    // `Run` switches both timers on, even when there is no training text to play.
    EXPECT_TRUE(host.compTimer);
    EXPECT_TRUE(host.trainTimer);
}

TEST(CompetitionRun, IsIgnoredWhileRunningAndTicksAreIgnoredWhileIdle)
{
    RecordingHost host;
    host.settings = CompetitionSettings(50, 70, true);
    CompetitionController controller(host);
    for (int i = 0; i < 5; ++i)
        host.TickTimer(controller);
    // No competition has run yet, so there is no play this end could belong to.
    controller.TextEnded(1);
    EXPECT_TRUE(host.plays.empty());
    EXPECT_TRUE(host.statuses.empty());

    controller.Run();
    // With training on, `Run` plays a text at once, so a second start that was obeyed would show
    // as a second play.
    controller.Run();
    EXPECT_EQ(host.plays.size(), 1u);
}

// Cases are printed by their names: GoogleTest would dump their bytes,
// padding included, which memcheck rightly reports as uninitialised.
template <typename Case>
    requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// One protocol layout, written as readable text with marks where the played texts belong.
struct ProtocolCase {
    const char* name;
    int start;
    int stop;
    bool training;
    bool paris;
    // The protocol in UTF-8, "#0", "#1"... standing for the texts played.
    std::string expected;
};

class CompetitionProtocol : public testing::TestWithParam<ProtocolCase> {};

TEST_P(CompetitionProtocol, IsWrittenLineByLine)
{
    const ProtocolCase& protocolCase = GetParam();
    RecordingHost host;
    host.settings = CompetitionSettings(protocolCase.start, protocolCase.stop, protocolCase.training);
    host.settings.ParisSystem = protocolCase.paris;
    host.settings.ProtocolNeed = true;
    // Must be gone from the result, because a start with the protocol enabled clears what was
    // there.
    host.protocol = "an earlier protocol";
    CompetitionController controller(host);
    host.RunToEnd(controller);

    // The layout is converted before the texts go in, so they are inserted exactly as played and
    // do not pass through the conversion.
    std::string expected = Cp1251(protocolCase.expected);
    for (std::size_t i = 0; i < host.plays.size(); ++i) {
        const std::string mark = "#" + std::to_string(i);
        // If more texts were played than the layout has marks, `find` returns npos and `replace`
        // throws, which fails the test.
        expected.replace(expected.find(mark), mark.size(), host.plays[i].text);
    }
    EXPECT_EQ(host.protocol, expected);
}

// The training text follows its heading directly, while a competition text is set off by an empty
// line. Nothing follows the last text, not even a line end. Under the Paris setting the heading
// keeps the configured speed.
INSTANTIATE_TEST_SUITE_P(
    Layouts, CompetitionProtocol,
    testing::Values(
        ProtocolCase{"WithTraining", 50, 60, true, false,
                     "Протокол соревнования от 20.12.2026\r\n"
                     "\r\n"
                     "Тренировочный текст, скорость 50\r\n"
                     "#0\r\n"
                     "\r\n"
                     "Текст соревнования, скорость 50\r\n"
                     "\r\n"
                     "#1\r\n"
                     "\r\n"
                     "Текст соревнования, скорость 60\r\n"
                     "\r\n"
                     "#2"},
        ProtocolCase{"ParisWritesTheNominalSpeed", 100, 100, false, true,
                     "Протокол соревнования от 20.12.2026\r\n"
                     "\r\n"
                     "Текст соревнования, скорость 100\r\n"
                     "\r\n"
                     "#0"}),
    [](const testing::TestParamInfo<ProtocolCase>& info) { return info.param.name; });

TEST(CompetitionProtocol, IsWindows1251)
{
    RecordingHost host;
    host.settings = CompetitionSettings(50, 50, false);
    host.settings.ProtocolNeed = true;
    CompetitionController controller(host);
    controller.Run();
    // The bytes are written out so that this check does not lean on the converter the other
    // protocol tests use. Right after `Run` the protocol holds the title alone, with no line end.
    EXPECT_EQ(host.protocol, "\xCF\xF0\xEE\xF2\xEE\xEA\xEE\xEB \xF1\xEE\xF0\xE5\xE2\xED\xEE\xE2\xE0\xED\xE8\xFF "
                             "\xEE\xF2 20.12.2026");
}

TEST(CompetitionProtocol, FollowsTheCheckBoxAtEachWriteAndIsClearedOnlyAtStart)
{
    RecordingHost host;
    host.settings = CompetitionSettings(50, 60, false);
    // The protocol is switched off when the competition starts, so this content is neither cleared
    // nor added to at that point.
    host.protocol = "kept";
    CompetitionController controller(host);
    controller.Run();
    host.TickTimer(controller); // the text at 50, written nowhere
    // Switched on in the middle of the run, which takes effect with the next text written.
    host.settings.ProtocolNeed = true;
    host.EndText(controller);
    // The ticks go on until the controller switches its timer off. By then the text at 60 has
    // started and is the last play.
    while (host.compTimer)
        host.TickTimer(controller);
    // The separating line ends come before the heading, so the new block attaches to whatever the
    // protocol already holds. The title is missing because it is written only at the start.
    EXPECT_EQ(host.protocol, "kept" + Cp1251("\r\n\r\nТекст соревнования, скорость 60\r\n\r\n") +
                                 host.plays.back().text);
}

struct FailureCase {
    const char* name;
    bool training;
    // Prepares the host to fail, before the controller is created.
    std::function<void(RecordingHost&)> arrange;
    int secondsBeforeFailure; // ticks the competition runs before the failing text
};

class CompetitionHostFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(CompetitionHostFailure, StopsTheCompetitionAndPassesTheErrorOn)
{
    const FailureCase& failure = GetParam();
    RecordingHost host;
    host.settings = CompetitionSettings(50, 70, failure.training);
    failure.arrange(host);
    CompetitionController controller(host);

    // Plays the timetable second by second, ending a running text before each tick. A failure in
    // the training text is thrown by `Run` itself, before any tick. The loop makes one tick more
    // than the stated seconds, so the failing one is included.
    const auto runUntilFailure = [&] {
        controller.Run();
        for (int i = 0; i <= failure.secondsBeforeFailure; ++i) {
            if (host.textPlaying)
                host.EndText(controller);
            host.TickTimer(controller);
        }
    };
    // Any exception will do, since the cases raise errors of different types.
    EXPECT_ANY_THROW(runUntilFailure());

    EXPECT_FALSE(controller.IsRunning());
    EXPECT_EQ(host.status, CompetitionStatus{CompetitionPhase::Stopped});
    EXPECT_FALSE(host.running);
    EXPECT_FALSE(host.compTimer);
    EXPECT_FALSE(host.trainTimer);
    EXPECT_EQ(host.fileDeletions, 1);

    // Once the cause is gone, the next competition runs to its end.
    host.failPlay = nullptr;
    host.settings.selection = SymbolSelection{};
    // Forgets a text played before the failure, so the count at the end covers only the new
    // competition.
    host.plays.clear();
    // The same controller is used again, which shows that the failure left nothing behind that
    // blocks a restart.
    host.RunToEnd(controller);
    EXPECT_EQ(host.status, CompetitionStatus{CompetitionPhase::Completed});
    // Texts at 50, 60 and 70, with the training text added where there is one.
    EXPECT_EQ(host.plays.size(), failure.training ? 4u : 3u);
}

// Makes the host refuse to play any text.
void FailRendering(RecordingHost& host)
{
    host.failPlay = [] { throw Error(ErrorKind::EmptyText); };
}

void FailSecondPlay(RecordingHost& host)
{
    // While the second text is being started the list holds just the first, so only that start
    // fails. The host is captured by reference and has to outlive the callback, which it stores
    // itself.
    host.failPlay = [&host] {
        if (host.plays.size() == 1)
            throw std::runtime_error("The MIDI device cannot be opened");
    };
}

// Turns the selection on with signs the generator cannot build groups from, so the failure comes
// from generating the text and not from playing it.
void SelectNothingGeneratable(RecordingHost& host)
{
    host.settings.selection = {true, "!*"};
}

// The counts follow the timetable: a training text fails at second 0, the first text at 1 and the
// second at 1 + 60 = 61.
INSTANTIATE_TEST_SUITE_P(
    Failures, CompetitionHostFailure,
    testing::Values(FailureCase{"RenderingTheTrainingText", true, FailRendering, 0},
                    FailureCase{"RenderingTheFirstText", false, FailRendering, 1},
                    FailureCase{"PlayingTheSecondText", false, FailSecondPlay, 61},
                    FailureCase{"GeneratingFromAnEmptySelection", true, SelectNothingGeneratable, 0}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

} // namespace
} // namespace zorvik::test

// SPDX-License-Identifier: GPL-3.0-or-later
// Failures of the engine that the user must be told about, with what to do.
#include "SoundFixture.h"

#include "common/Messages.h"
#include "playback/engine/AudioEngine.h"
#include "playback/engine/AudioExport.h"

#include <chrono>
#include <QElapsedTimer>

namespace zorvik::test {
namespace {

// Drives the engine and the exporter into failures and checks what the caller is left with: the
// text of the Error, whether the engine counts as started, and what remains on disk. The engine
// tests catch the exception to search its message for a package, a path or driver names, while the
// export tests need only its type and then look at the scratch folder. One test accepts success as
// well, because its outcome depends on the machine.
class EngineErrors : public SoundTest {};

TEST_F(EngineErrors, AMissingSoundFontNamesThePackageToInstallAlsoWhenStartedInTheBackground)
{
    for (const bool background : {false, true}) {
        AudioEngine engine({.soundFont = Scratch("none.sf2"), .driver = "null"});
        if (background) {
            engine.StartInBackground();
            // True means that the background start is over, not that it worked; the failure itself
            // has to come out of the Start call below.
            EXPECT_TRUE(engine.WaitForStart(std::chrono::seconds(30))) << "the failed start has ended";
        }
        try {
            engine.Start();
            FAIL() << "started without a SoundFont";
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find("timgm6mb-soundfont"), std::string::npos) << background;
            EXPECT_TRUE(RussianMessage(error).find("timgm6mb-soundfont") != std::string::npos) << background;
        }
        EXPECT_FALSE(engine.Started());
    }
}

TEST_F(EngineErrors, AFileThatIsNoSoundFontIsNamed)
{
    const auto notSoundFont = Scratch("notes.sf2");
    // The file exists and is proper MIDI, so neither its presence nor its extension may get it
    // accepted.
    WriteMorseMidi({.text = "E"}, notSoundFont);
    AudioEngine engine({.soundFont = notSoundFont, .driver = "null"});
    try {
        engine.Start();
        FAIL() << "started with a MIDI file as the SoundFont";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find(notSoundFont.string()), std::string::npos) << error.what();
    }
}

TEST_F(EngineErrors, NoSoundServerFailsPromptlyWithAMessage)
{
    // Here there is neither a sound server nor a card; on a desktop this
    // test only shows that opening works. Either way it must not hang.
    AudioEngine engine({.soundFont = {}, .driver = "auto"});
    QElapsedTimer timer;
    timer.start();
    try {
        engine.Start();
        EXPECT_FALSE(engine.DriverName().empty());
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find("pulseaudio"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("alsa"), std::string::npos) << error.what();
        EXPECT_FALSE(engine.Started());
    }
    // The check stands after the try block so that it covers success and failure alike; elapsed()
    // counts milliseconds.
    EXPECT_LT(timer.elapsed(), 2000) << "the failure or the opening is not prompt";
}

TEST_F(EngineErrors, ExportRefusesAnUnknownFormatAndLeavesNoFile)
{
    WriteMorseMidi({.text = "E"}, Scratch("e.mid"));
    // One extension is unknown and the other is absent; the input is good, so only the output name
    // can cause the refusal.
    for (const char* name : {"out.xyz", "out"}) {
        ExportRequest request;
        request.parts = {{Scratch("e.mid"), 0}};
        request.output = Scratch(name);
        EXPECT_THROW(ExportAudio(request), Error) << name;
        EXPECT_FALSE(std::filesystem::exists(request.output)) << name;
    }
}

TEST_F(EngineErrors, ExportOfABadInputLeavesNoHalfWrittenFile)
{
    ExportRequest request;
    request.parts = {{Scratch("missing.mid"), 0}};
    request.output = Scratch("out.wav");
    EXPECT_THROW(ExportAudio(request), Error);
    EXPECT_TRUE(std::filesystem::is_empty(Scratch("")));
}

} // namespace
} // namespace zorvik::test

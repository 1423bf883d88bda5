// SPDX-License-Identifier: GPL-3.0-or-later
// SoundFonts that are not what their name says: the engine refuses to start
// with a message naming the file, and stays usable for the next attempt.

#include "ScratchFolder.h"

#include "common/Messages.h"
#include "playback/engine/AudioEngine.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

namespace zorvik {
namespace {

namespace fs = std::filesystem;

// Gives the audio engine paths that hold no usable SoundFont and checks that Start throws, that
// the message names the path and that the engine does not count as started. The first test writes
// files with wrong contents, the second uses a folder and a FIFO. Each case has an engine of its
// own, so no state passes from one to the next.
class SoundFontTest : public test::ScratchFolderTest {};

TEST_F(SoundFontTest, CorruptSoundFontsAreRefusedByName)
{
    const fs::path real = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    // Stays empty when this font is not installed; the loop below then leaves out the truncated
    // case.
    std::string head;
    if (fs::exists(real)) {
        std::ifstream in(real, std::ios::binary);
        head.resize(64 * 1024);
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
    }
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty.sf2", ""},
        {"text.sf2", "this is no SoundFont"},
        {"riff_only.sf2", std::string("RIFF\xff\xff\xff\x7f" "sfbk", 12)},
        {"truncated.sf2", head},
    };
    for (const Case& c : cases) {
        // The name is compared as well because "empty.sf2" has no bytes on purpose and must still
        // run.
        if (c.bytes.empty() && std::string(c.name) == "truncated.sf2")
            continue; // no SoundFont installed to cut short
        SCOPED_TRACE(c.name);
        const fs::path path = folder_ / c.name;
        std::ofstream(path, std::ios::binary) << c.bytes;
        AudioEngine engine({.soundFont = path, .driver = "null"});
        // Capturing starts after the engine is made, so only what Start prints is caught. It has
        // to be ended on both ways out of the try block, which is why the captured text is fetched
        // after it.
        testing::internal::CaptureStderr();
        try {
            engine.Start();
            ADD_FAILURE() << "started on a corrupt SoundFont";
        } catch (const Error& error) {
            EXPECT_EQ(error.kind(), ErrorKind::SoundFontUnloadable);
            EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
            EXPECT_FALSE(RussianMessage(error).empty());
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), ""); // our message only, none of the libraries'
        EXPECT_FALSE(engine.Started());
    }
}

TEST_F(SoundFontTest, AFolderOrFifoNamedAsTheSoundFontIsCalledWhatItIs)
{
    const fs::path folder = folder_ / "fonts.sf2";
    fs::create_directories(folder);
    const fs::path fifo = folder_ / "pipe.sf2";
    // Nobody writes to this FIFO, so a plain blocking open for reading would never return.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const auto& [path, english, russian] : {std::tuple(folder, "is a folder, not a file", "это папка"),
                                                 std::tuple(fifo, "is a FIFO, not a file", "это канал FIFO")}) {
        SCOPED_TRACE(path.string());
        AudioEngine engine({.soundFont = path, .driver = "null"});
        try {
            engine.Start();
            ADD_FAILURE() << "started on no file";
        } catch (const Error& error) {
            EXPECT_NE(EnglishMessage(error).find(english), std::string::npos) << EnglishMessage(error);
            EXPECT_NE(RussianMessage(error).find(russian), std::string::npos) << RussianMessage(error);
            EXPECT_NE(EnglishMessage(error).find(path.string()), std::string::npos);
        }
        EXPECT_FALSE(engine.Started());
    }
}

} // namespace
} // namespace zorvik

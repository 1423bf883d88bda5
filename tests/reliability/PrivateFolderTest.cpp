// SPDX-License-Identifier: GPL-3.0-or-later
// The private folder of the temporary files: owner-only, made again when a
// cleaner swept it away, and made elsewhere when the temporary folder
// itself is gone.

#include "common/PrivateFolder.h"

#include "common/Error.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zorvik {
namespace {

namespace fs = std::filesystem;

// The variables the folder is looked for in, set for one test.
class PlacesOverride {
public:
    // Points all three variables at folders of the test. Make it in the test body, after SetUp has
    // chosen folder_: the standard library's temp_directory_path reads TMPDIR too.
    PlacesOverride(const fs::path& temporary, const fs::path& runtime, const fs::path& cache)
    {
        Set("TMPDIR", temporary);
        Set("XDG_RUNTIME_DIR", runtime);
        Set("XDG_CACHE_HOME", cache);
    }
    // Puts the old values back, and unsets a variable that was not set before instead of leaving
    // it empty. A PrivateFolder declared after this object is destroyed first, while the test's
    // places are still in force.
    ~PlacesOverride()
    {
        for (const auto& [name, value] : saved_)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }

private:
    void Set(const char* name, const fs::path& value)
    {
        // The old value is copied into saved_ before setenv runs, since setenv may make the
        // pointer from getenv invalid.
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name, value.c_str(), 1);
    }
    // Name and former value; nullopt means the variable was not set, which is not the same as set
    // to an empty string.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class PrivateFolderTest : public test::ScratchFolderTest {
protected:
    fs::path Place(const char* name) const { return folder_ / name; }
};

TEST_F(PrivateFolderTest, TheFirstPlaceThatCanHoldItIsTaken)
{
    struct Case {
        const char* name;
        std::vector<const char*> present; // of "tmp", "runtime", "cache"
        const char* taken;
    };
    const Case cases[] = {
        {"the temporary folder", {"tmp", "runtime", "cache"}, "tmp"},
        {"the temporary folder gone", {"runtime", "cache"}, "runtime"},
        {"only the cache folder", {"cache"}, "cache"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share folder_, so whatever the last one left is removed before the places of
        // this one are made.
        for (const char* name : {"tmp", "runtime", "cache"})
            fs::remove_all(Place(name));
        for (const char* name : c.present)
            fs::create_directories(Place(name));
        const PlacesOverride places(Place("tmp"), Place("runtime"), Place("cache"));
        PrivateFolder folder;
        const fs::path file = folder.MakeFilePath("temp.mid");
        EXPECT_EQ(file.filename(), "temp.mid");
        // The file lies two levels down, as place/private folder/temp.mid, so the second parent is
        // the place that was chosen.
        EXPECT_EQ(file.parent_path().parent_path(), Place(c.taken));
        // Exactly 0700: no permission for group or others, and no special bits.
        EXPECT_EQ(fs::status(file.parent_path()).permissions(), fs::perms::owner_all);
    }
}

TEST_F(PrivateFolderTest, NoPlaceAtAllIsAnErrorNamingTheFile)
{
    std::ofstream(Place("file")) << "not a folder";
    // None of the three can hold a folder: the first is a plain file, the second does not exist,
    // and the third cannot even be created because its parent is that plain file.
    const PlacesOverride places(Place("file"), Place("missing"), Place("file") / "cache");
    PrivateFolder folder;
    try {
        folder.MakeFilePath("temp.mid");
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.kind(), ErrorKind::FileWrite);
        // The error names the file directly under the first place, with no private folder between,
        // as none was made.
        EXPECT_EQ(error.path(), (Place("file") / "temp.mid").string());
    }
}

TEST_F(PrivateFolderTest, SweptAwayItIsMadeAgainAndAtTheEndItGoesWithItsFiles)
{
    fs::create_directories(Place("tmp"));
    const PlacesOverride places(Place("tmp"), Place("missing"), Place("missing"));
    fs::path second;
    {
        // The inner block ends the life of this object before the check that the temporary folder
        // is empty.
        PrivateFolder folder;
        const fs::path first = folder.MakeFilePath("temp.mid");
        EXPECT_EQ(folder.MakeFilePath("temp.mid"), first);
        // Plays the cleaner: the whole private folder goes, so the next call cannot hand out the
        // remembered path without making a folder again.
        fs::remove_all(first.parent_path());
        second = folder.MakeFilePath("temp.mid");
        EXPECT_TRUE(fs::is_directory(second.parent_path()));
        std::ofstream(second) << "MThd";
        // A folder no longer closed to others is not trusted with a file.
        fs::permissions(second.parent_path(), fs::perms::others_read, fs::perm_options::add);
        // The mode is now 0704, so the next path must lie in a different folder, although the old
        // one still exists.
        EXPECT_NE(folder.MakeFilePath("temp.mid").parent_path(), second.parent_path());
        // The test removes the abandoned folder itself; left there, it could make the emptiness
        // check below fail.
        fs::remove_all(second.parent_path());
    }
    EXPECT_TRUE(fs::is_empty(Place("tmp")));
}

TEST_F(PrivateFolderTest, AStaleFolderOfAKilledRunGoesAndNothingElse)
{
    const fs::path tmp = Place("tmp");
    fs::create_directories(tmp);
    const PlacesOverride places(tmp, Place("missing"), Place("missing"));
    PrivateFolder running; // another run's folder, in use however old
    const fs::path inUse = running.MakeFilePath("temp.mid").parent_path();
    // Its age alone would make this folder look stale; it must survive because `running` is alive
    // until the end of the test.
    test::MakeOlder(inUse, 48);
    const struct {
        const char* name;
        int hours;
        bool goes;
    } entries[] = {
        {"zorvik-a1B2c3", 48, true},     // a killed run's
        {"zorvik-d4E5f6", 12, false},    // not a day old
        {"zorvik-notours", 48, false},   // not a name of ours
        {"other-a1B2c3", 48, false},
        {"zorvik-g7H8i9.txt", 48, false},
    };
    for (const auto& entry : entries) {
        fs::create_directories(tmp / entry.name / "inside");
        std::ofstream(tmp / entry.name / "inside" / "temp.mid") << "MThd";
        // The age is set last, because making "inside" updates the folder's own modification time
        // and would make it look new.
        test::MakeOlder(tmp / entry.name, entry.hours);
    }
    // Made only once all entries are in place and aged, so that its clearing of stale folders
    // meets every case of the table.
    PrivateFolder later;
    const fs::path made = later.MakeFilePath("temp.mid").parent_path();
    for (const auto& entry : entries)
        EXPECT_EQ(fs::exists(tmp / entry.name), !entry.goes) << entry.name;
    EXPECT_TRUE(fs::is_directory(inUse));
    EXPECT_TRUE(fs::is_directory(made));
}

} // namespace
} // namespace zorvik

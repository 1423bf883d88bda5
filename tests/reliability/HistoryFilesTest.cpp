// SPDX-License-Identifier: GPL-3.0-or-later
// The history given a device node, or a link to one, as its file: refused
// for reading and for writing, and nothing is created beside the node (no
// journal, no new database). In a tmpfs of a private mount namespace.

#include "ScratchFolder.h"
#include "SqlApplication.h"

#include "common/Error.h"
#include "history/HistoryStore.h"

#include <QDateTime>
#include <QString>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <set>

namespace zorvik {
namespace {

namespace fs = std::filesystem;

class HistoryFilesTest : public test::TmpfsFolderTest {
protected:
    std::set<fs::path> Entries() const
    {
        std::set<fs::path> entries;
        for (const auto& entry : fs::recursive_directory_iterator(folder_))
            entries.insert(entry.path());
        return entries;
    }
};

TEST_F(HistoryFilesTest, ADeviceNodeIsRefusedAndNothingIsCreatedBesideIt)
{
    test::EnsureSqlApplication();
    fs::create_directories(folder_ / "dev");
    const fs::path null = folder_ / "dev" / "null";
    ASSERT_EQ(::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0) << "cannot make a device node";
    fs::create_symlink("dev/null", folder_ / "history.sqlite");
    history::CheckRecord check;
    check.time = QDateTime::currentDateTimeUtc();
    check.sent = check.received = QStringLiteral("PARIS");
    const auto before = Entries();
    for (const fs::path& path : {null, folder_ / "history.sqlite"}) {
        for (const auto use : {history::HistoryStore::Use::Writing, history::HistoryStore::Use::Reading}) {
            SCOPED_TRACE(path.string() + (use == history::HistoryStore::Use::Writing ? " writing" : " reading"));
            history::HistoryStore store(QString::fromStdString(path.string()), 200, use);
            try {
                if (use == history::HistoryStore::Use::Writing)
                    store.AddCheck(check);
                store.CheckCount();
                ADD_FAILURE() << "a device was taken for a history";
            } catch (const Error& error) {
                EXPECT_EQ(error.kind(), ErrorKind::HistoryNotOurs) << error.what();
            }
            EXPECT_EQ(Entries(), before);
        }
    }
    EXPECT_TRUE(fs::is_character_file(null));
}

} // namespace
} // namespace zorvik

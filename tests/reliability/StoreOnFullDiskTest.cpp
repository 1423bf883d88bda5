// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the settings or recording a check onto a disk that is full or
// read-only: the save says so, and what was stored before is still there
// whole.

#include "ScratchFolder.h"
#include "SmallDisk.h"
#include "SqlApplication.h"

#include "common/Error.h"
#include "history/HistoryStore.h"
#include "settings/SettingsStore.h"


#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zorvik {
namespace {

// Saves once while there is room, then makes the small disk full or read-only and saves again,
// expecting an error and the first data unharmed. The settings test compares the file byte for
// byte through Contents; the history test asks the store for its counts. Both are skipped where a
// tmpfs cannot be mounted.
std::string Contents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StoreOnFullDiskTest : public test::ScratchFolderTest {};

TEST_F(StoreOnFullDiskTest, AFailedSaveSaysSoAndKeepsTheOldFileWhole)
{
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "full");
        // Each round has its own mount point. The disk is declared before the QSettings objects,
        // so it is unmounted after they are gone.
        test::SmallDisk disk((folder_ / (readOnly ? "ro" : "full")).string());
        if (!disk.Mounted())
            GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
        const std::filesystem::path file = folder_ / (readOnly ? "ro" : "full") / "Zorvik.conf";
        const QString path = QString::fromStdString(file.string());
        TransmissionSettings before;
        before.selection.text = "OLD";
        {
            // The block ends the life of this QSettings, which writes out pending changes when
            // destroyed, before the file is read as the old state.
            QSettings ini(path, QSettings::IniFormat);
            SettingsStore(ini).Save(before);
        }
        const std::string old = Contents(file);
        // Without this, a first save that wrote nothing would let the comparison at the end pass
        // with two empty strings.
        ASSERT_FALSE(old.empty());
        // This has to follow the first save, which still needs a writable disk.
        if (readOnly)
            ASSERT_TRUE(disk.MakeReadOnly());
        else
            disk.Fill();

        TransmissionSettings after;
        after.selection.text = std::string(3000, 'N'); // more than the disk has room for
        QSettings ini(path, QSettings::IniFormat);
        SettingsStore store(ini);
        try {
            store.Save(after);
            ADD_FAILURE() << "saved onto a disk with no room";
        } catch (const Error& error) {
            EXPECT_EQ(error.kind(), ErrorKind::FileWrite);
            EXPECT_NE(error.path().find("Zorvik.conf"), std::string::npos) << error.path();
        }
        EXPECT_EQ(Contents(file), old);
    }
}

TEST_F(StoreOnFullDiskTest, ACheckRecordedOntoAFullDiskSaysSoAndIsKeptForAnotherTry)
{
    test::EnsureSqlApplication();
    test::SmallDisk disk((folder_ / "full").string(), "1m"); // room for a new history and its journals
    if (!disk.Mounted())
        GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
    const QString path = QString::fromStdString((folder_ / "full" / "history.sqlite").string());
    const auto check = [](const std::string& text) {
        history::CheckRecord record;
        record.time = QDateTime::currentDateTimeUtc();
        record.sent = record.received = QString::fromStdString(text);
        return record;
    };
    // The store is opened and takes one check before the disk is filled, so the failure comes from
    // a later write, not from creating the database.
    history::HistoryStore store(path, 200);
    store.AddCheck(check("OLD"));
    disk.Fill();
    try {
        // The text is stored as both sent and received, so the record holds 400,000 characters.
        store.AddCheck(check(std::string(200000, 'N'))); // more than the disk has room for
        ADD_FAILURE() << "recorded onto a disk with no room";
    } catch (const Error& error) {
        EXPECT_EQ(error.kind(), ErrorKind::HistoryUnwritableDiskFull) << error.what();
        EXPECT_EQ(error.path(), path.toStdString());
    }
    // The failed check is counted as unrecorded and does not appear in CheckCount, which still
    // finds only "OLD".
    EXPECT_EQ(store.Unrecorded(), 1u);
    EXPECT_EQ(store.CheckCount(), 1);
}

} // namespace
} // namespace zorvik

// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the settings onto a disk that is full or read-only: the save says
// so, and the settings file from before is still there whole.

#include "ScratchFolder.h"
#include "SmallDisk.h"

#include "common/Error.h"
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
        test::SmallDisk disk((folder_ / (readOnly ? "ro" : "full")).string());
        if (!disk.Mounted())
            GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
        const std::filesystem::path file = folder_ / (readOnly ? "ro" : "full") / "Zorvik.conf";
        const QString path = QString::fromStdString(file.string());
        TransmissionSettings before;
        before.selection.text = "OLD";
        {
            QSettings ini(path, QSettings::IniFormat);
            SettingsStore(ini).Save(before);
        }
        const std::string old = Contents(file);
        ASSERT_FALSE(old.empty());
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

} // namespace
} // namespace zorvik

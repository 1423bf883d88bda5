// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder of the running program's own for the files it makes on the way
// (the rendered MIDI texts that the player reads): owner-only and under a
// random name, so that no other user can read, plant or replace a file in
// it, and removed with its files when the object goes.
//
// Cleaners sweep temporary folders, and $TMPDIR itself may vanish while the
// program runs, so the folder is checked at every use and made again, under
// a new name, where it can be: in the temporary folder ($TMPDIR, or /tmp),
// else in the user's runtime folder ($XDG_RUNTIME_DIR), else in the user's
// cache folder ($XDG_CACHE_HOME, or ~/.cache). A folder of a run that was
// killed is removed by a later one when it is stale (see LeftOvers.h): the
// folder in use holds a lock on its own file that tells it apart.

#include <filesystem>
#include <string>

namespace zorvik {

class PrivateFolder {
public:
    PrivateFolder() = default; // nothing is made before the first use
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // Where a file of this name goes, the folder made first when it is
    // missing. Throws Error(FileWrite, the name in the temporary folder,
    // reason) when no folder can be made anywhere.
    std::filesystem::path MakeFilePath(const std::string& name);

    // The folder in use, or empty when none has been made (or it is gone).
    std::filesystem::path Current() const;

private:
    void Release();

    std::filesystem::path folder_;
    int lock_ = -1; // the descriptor that holds the folder's lock of use
};

} // namespace zorvik

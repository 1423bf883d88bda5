// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The MIDI file "temp.mid" that a send run or a competition text is
// rendered into and the text player reads. It lives in the process's own
// private folder (see PrivateFolder), never in the working directory, and
// is deleted as soon as its text has ended, been stopped or failed to
// start; what is left at exit goes with the folder.

#include "common/PrivateFolder.h"

#include <QString>

#include <filesystem>

namespace zorvik::ui {

class RenderedFile {
public:
    // Where the next text is rendered: the private folder is made (again,
    // when a cleaner swept it away) first. Throws zorvik::Error(FileWrite)
    // when no private folder can be made.
    std::filesystem::path PrepareForWriting();
    // The path PrepareForWriting gave last, for the player.
    QString LastPath() const;

    bool Exists() const;
    // Deletes the file if it exists; a failure to delete is of no concern
    // (the next rendering replaces it and the folder goes at exit).
    void Remove() const;

private:
    PrivateFolder folder_;
    std::filesystem::path path_;
};

} // namespace zorvik::ui

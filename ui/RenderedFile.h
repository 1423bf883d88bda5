#pragma once
// The rendered MIDI file "temp.mid" of the running process. It lives in a
// private temporary folder (owner-only rights), so that no other user can
// read or replace it and the working directory stays clean. The folder goes
// when the process ends.

#include <QString>
#include <QTemporaryDir>

#include <filesystem>

namespace zorvik::ui {

class RenderedFile {
public:
    RenderedFile();

    // The file's path. Throws zorvik::Error(FileWrite) when the private
    // folder could not be made.
    std::filesystem::path Path() const;
    QString FilePath() const;

    bool Exists() const;
    // Deletes the file if it exists; a failure to delete is of no concern
    // (the next rendering replaces it and the folder goes at exit).
    void Remove() const;

private:
    QTemporaryDir folder_;
};

} // namespace zorvik::ui

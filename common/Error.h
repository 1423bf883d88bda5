// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One failure type for the core, the sound engine and the history. The kind
// says what went wrong; the window and the command-line tool turn it into a
// message in their own language (see Messages.h), naming the file where
// there is one.

#include <stdexcept>
#include <string>

namespace zorvik {

enum class ErrorKind {
    EmptyText,           // nothing of the text can be sent (no sign of the table)
    NoSelectableSymbol,  // a symbol selection without any generatable symbol
    InvalidParameter,    // a render parameter the file format cannot hold
    FileRead,            // a file could not be opened or read
    FileWrite,           // a file could not be created, written or renamed
    TextTooLong,         // a text (typed or in the file named) above kLongestText characters
    NothingSent,         // a check without a sent text (nothing but blanks): nothing to record
    NothingReceived,     // a check without a received text (nothing but blanks): nothing to record
    // The sound engine's failures.
    NoSoundFont,         // no SoundFont at the paths tried (path: the paths, comma-separated)
    SoundFontUnloadable, // the SoundFont found cannot be loaded
    SoundFontNotAFile,   // the SoundFont named is a folder, FIFO or device (detail: "folder", "fifo", "device")
    SynthesiserFailed,   // the synthesiser or the tone converter refuses to start
    NoSoundDevice,       // no sound output opens (path: the drivers tried)
    MissingFile,         // the file to play does not exist
    NotMidi,             // the file to play is no MIDI file
    NotAudio,            // the noise recording is no usable sound file
    NoDeviceOpen,        // play or stop before a file is open
    SoundLost,           // the sound stream went away during a play (path: the driver)
    ExportFormat,        // the export's extension names no format that can be written
    ExportWrite,         // the export file cannot be written
    SoundStageMissing,   // zorvik-cli's sound module does not load (path: the places tried)
    // The history's failures (path: the history's file). Reading and writing
    // fail with the reason the history found: one it knows, or the
    // database's own words (detail).
    HistoryUnreadable,           // it cannot be opened or read
    HistoryUnreadableInUse,      // ... as another window of the program holds it
    HistoryUnreadableReadOnly,   // ... as it is read-only
    HistoryUnreadableDiskFull,   // ... as the disk is full
    HistoryUnreadableCannotOpen, // ... as the file does not open
    HistoryUnwritable,           // a record cannot be written; what it held is kept
    HistoryUnwritableInUse,
    HistoryUnwritableReadOnly,
    HistoryUnwritableDiskFull,
    HistoryUnwritableCannotOpen,
    HistoryNoFolder,             // the history's folder cannot be made
    HistoryTooNew,               // written by a later version (detail: its schema version)
    HistoryNotMovedAside,        // damaged, and it cannot be moved aside
    // A user's list of calls (path: the list's file).
    CallListBadLines, // lines that hold no call (detail: their numbers, comma-separated)
    CallListEmpty,    // the list holds no call
    HistoryNotOurs,              // not a history of the program (another file, folder or device); untouched
    // Not a failure: the notice that the damaged history was moved aside
    // and a new one started (detail: the path it was moved to).
    HistoryMovedAside,
    // Not a failure: the history's file was removed or replaced by another
    // while it was open, and a new one was started at its place.
    HistoryRestarted,
};

// A detail that names a file rather than giving a reason in the words of
// the system or a library.
constexpr bool DetailIsAPath(ErrorKind kind)
{
    return kind == ErrorKind::HistoryMovedAside;
}

class Error : public std::runtime_error {
public:
    Error(ErrorKind kind, std::string path = {}, std::string detail = {});

    ErrorKind kind() const noexcept { return kind_; }
    // UTF-8 file path (or the paths or drivers tried), may be empty; shown whole.
    const std::string& path() const noexcept { return path_; }
    // The system's or a library's reason, may be empty; left out where it
    // is not in the language of the message.
    const std::string& detail() const noexcept { return detail_; }

private:
    ErrorKind kind_;
    std::string path_;
    std::string detail_;
};

} // namespace zorvik

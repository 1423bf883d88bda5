#pragma once
// One failure type for the core. The kind says what went wrong; the window
// and the command-line tool turn it into a message in their own language
// (see Messages.h), naming the file where there is one.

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
};

class Error : public std::runtime_error {
public:
    Error(ErrorKind kind, std::string path = {}, std::string detail = {});

    ErrorKind kind() const noexcept { return kind_; }
    const std::string& path() const noexcept { return path_; }     // UTF-8 file path, may be empty
    const std::string& detail() const noexcept { return detail_; } // English detail, may be empty

private:
    ErrorKind kind_;
    std::string path_;
    std::string detail_;
};

} // namespace zorvik

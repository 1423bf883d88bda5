// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a file the way editors do: readers see either the old contents or
// the whole new contents, never a half-written file, and nothing the
// program writes replaces a link or a device node.
//
// A regular file, or a link that leads to one, is written into a temporary
// created exclusively beside the file (O_EXCL|O_NOFOLLOW under a random
// name, so a planted name cannot redirect it) and renamed over it at the
// end; the link stays a link. A FIFO or a character device, or a link to
// one, is written into directly as a stream (so `-o /dev/stdout` works): a
// rename would replace the node itself. A folder, a block device, a socket
// and a link that leads nowhere are refused, and so is a file that the user
// has no right to write.

#include <filesystem>
#include <string>
#include <string_view>

namespace zorvik {

class OutputFile {
public:
    // Opens the stream or creates the temporary. Throws Error(FileWrite,
    // target as UTF-8, reason); a FIFO that nobody reads fails at once.
    explicit OutputFile(const std::filesystem::path& target);
    // Without Commit the temporary is removed and the target stays as it was.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // The descriptor to write to; seekable unless Streamed.
    int Descriptor() const { return fd_; }
    bool Streamed() const { return streamed_; }

    // Writes all the bytes; throws Error(FileWrite) naming the cause.
    void Write(std::string_view bytes);
    // Closes the file and, for a temporary, renames it over the target;
    // throws Error(FileWrite), after which the temporary is gone.
    void Commit();
    // Throws Error(FileWrite) for the target with the reason.
    [[noreturn]] void Fail(const std::string& reason) const;

private:
    void OpenStream();
    void CreateTemporary(unsigned mode, bool keepMode);
    // Closes the descriptor and removes the temporary, if any.
    void Discard() noexcept;

    std::filesystem::path target_;    // as given, for messages
    std::filesystem::path replaced_;  // the regular file the rename replaces
    std::filesystem::path temporary_; // empty when streamed or committed
    int fd_ = -1;
    bool streamed_ = false;
};

// OutputFile for the whole bytes at once. Throws Error(FileWrite).
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Why a write failed, in plain words: a full disk is called that.
std::string WriteFailureReason(int errorNumber);

// The path as UTF-8 for messages.
std::string PathToUtf8(const std::filesystem::path& path);

} // namespace zorvik

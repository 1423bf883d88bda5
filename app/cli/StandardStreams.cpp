// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/StandardStreams.h"

#include "app/cli/StopSignals.h"
#include "common/Error.h"
#include "common/FileReading.h"
#include "common/TextFile.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include <unistd.h>

namespace zorvik::cli {

namespace {

// Lets "-" stand for standard input or output where a command takes a path. Output bypasses
// std::cout and goes straight to the descriptor, and CopyToStandardOutput() sends its pieces the
// same way. These names take the place of a path in errors and status lines.
constexpr const char* kInputName = "standard input";
constexpr const char* kOutputName = "standard output";

} // namespace

std::string OutputName(const std::string& path)
{
    return path == "-" ? kOutputName : path;
}

std::string ReadStandardInput()
{
    return ReadTextFromDescriptor(STDIN_FILENO, kInputName);
}

std::string ReadTextFileOrInput(const std::string& path)
{
    return path == "-" ? ReadStandardInput() : ReadTextFile(path, TextFileKinds::PipesAndDevices);
}

void WriteStandardOutput(std::string_view bytes)
{
    // Whatever the streams hold goes first, so that the bytes stay in order.
    std::cout.flush();
    while (!bytes.empty()) {
        // write() may take fewer bytes than offered, so the loop goes on with the rest: if 60 of
        // 100 are taken, 40 remain.
        const ssize_t count = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (count < 0) {
            // A signal came before anything was written, so the same bytes are offered again.
            if (errno == EINTR)
                continue;
            // This error is seen only because main() ignores SIGPIPE; by default the signal would
            // end the process here.
            if (errno == EPIPE)
                throw OutputClosed();
            throw Error(ErrorKind::FileWrite, kOutputName, std::strerror(errno));
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void CopyToStandardOutput(const std::filesystem::path& file)
{
    ReadFilePieces(file, [](std::string_view piece) {
        // Checked before each piece, so a stop never cuts a piece in the middle.
        StopSignals::ThrowIfCaught();
        WriteStandardOutput(piece);
        return true;
    });
}

} // namespace zorvik::cli

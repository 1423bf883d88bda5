#include "app/cli/TextFile.h"

#include "common/Cp1251.h"
#include "common/Error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace zorvik::cli {

namespace {

// Weeks of Morse code; a larger "text" is a device or a wrong file, and
// reading it on would only exhaust the memory.
constexpr std::size_t kLargestText = 16 * 1024 * 1024;

} // namespace

std::string ReadTextFile(const std::string& path)
{
    const auto fail = [&] { throw Error(ErrorKind::FileRead, path, std::strerror(errno)); };
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        fail();
    std::string bytes;
    char buffer[65536];
    std::size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        bytes.append(buffer, read);
        if (bytes.size() > kLargestText)
            throw Error(ErrorKind::FileRead, path, "larger than 16 MB, too large for a text");
    }
    if (std::ferror(file.get()))
        fail();
    return TextFileToCp1251(bytes);
}

} // namespace zorvik::cli

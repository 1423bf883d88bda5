#include "common/AtomicFile.h"

#include "common/Error.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace zorvik {

namespace {

// A name already taken is retried with another; any other failure is final.
constexpr int kNameAttempts = 64;

std::filesystem::path TemporaryCandidate(const std::filesystem::path& target, std::mt19937_64& random)
{
    std::filesystem::path candidate = target;
    candidate += ".tmp-" + std::to_string(random() % 0x100000000ULL);
    return candidate;
}

class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target) : target_(target)
    {
        std::mt19937_64 random(static_cast<std::uint64_t>(
            std::chrono::steady_clock::now().time_since_epoch().count() ^ reinterpret_cast<std::uintptr_t>(this)));
        for (int attempt = 0; attempt < kNameAttempts && !file_; ++attempt) {
            path_ = TemporaryCandidate(target, random);
            // "x": created exclusively, fails on any existing entry or link.
            file_ = std::fopen(path_.string().c_str(), "wbx");
            if (!file_ && errno != EEXIST)
                Fail(std::strerror(errno));
        }
        if (!file_)
            Fail("no free temporary file name");
    }

    ~TemporaryFile()
    {
        if (file_)
            std::fclose(file_);
        if (!committed_) {
            std::error_code ignored;
            std::filesystem::remove(path_, ignored);
        }
    }

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void Write(std::string_view bytes)
    {
        if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
            Fail(std::strerror(errno));
        std::FILE* file = file_;
        file_ = nullptr;
        if (std::fclose(file) != 0)
            Fail(std::strerror(errno));
    }

    void Commit()
    {
        std::error_code error;
        std::filesystem::rename(path_, target_, error);
        if (error)
            Fail(error.message());
        committed_ = true;
    }

private:
    [[noreturn]] void Fail(const std::string& reason) const
    {
        throw Error(ErrorKind::FileWrite, PathToUtf8(target_), reason);
    }

    std::filesystem::path target_;
    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    bool committed_ = false;
};

} // namespace

std::string PathToUtf8(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes)
{
    TemporaryFile temporary(target);
    temporary.Write(bytes);
    temporary.Commit();
}

} // namespace zorvik

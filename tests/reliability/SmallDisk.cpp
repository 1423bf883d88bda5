// SPDX-License-Identifier: GPL-3.0-or-later
#include "SmallDisk.h"

#include <sys/mount.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace zorvik::test {

// Mounts a tmpfs of limited size, fills it or turns it read-only on request, and unmounts it at
// the end if the mount had worked.
SmallDisk::SmallDisk(std::string mountPoint, std::string size) : mountPoint_(std::move(mountPoint)), size_(std::move(size))
{
    std::filesystem::create_directories(mountPoint_);
    mounted_ = ::mount("tmpfs", mountPoint_.c_str(), "tmpfs", 0, ("size=" + size_ + ",mode=0777").c_str()) == 0;
}

SmallDisk::~SmallDisk()
{
    if (mounted_)
        ::umount(mountPoint_.c_str());
}

void SmallDisk::Fill()
{
    std::FILE* filler = std::fopen((mountPoint_ + "/filler").c_str(), "wb");
    if (!filler)
        return;
    const std::vector<char> block(4096, '\0');
    // Each block is flushed at once, so a full disk shows up here as a failed write or flush and
    // ends the loop.
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
    }
    std::fclose(filler);
}

bool SmallDisk::MakeReadOnly()
{
    return ::mount("tmpfs", mountPoint_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, ("size=" + size_).c_str()) == 0;
}

} // namespace zorvik::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tiny tmpfs mounted for one test, to see what writing does when the disk
// is full or read-only. Mounting needs root; Mounted() says whether it worked.

#include <string>

namespace zorvik::test {

class SmallDisk {
public:
    explicit SmallDisk(std::string mountPoint, std::string size = "64k");
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    // Fills the disk so that not one more block can be written.
    void Fill();
    bool MakeReadOnly();

private:
    std::string mountPoint_;
    std::string size_;
    bool mounted_ = false;
};

} // namespace zorvik::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tmpfs that private_mounts.py mounted for this test program in a mount
// namespace of its own: device nodes, FIFOs and links made there never
// reach the machine's own file systems and vanish with the program. A test
// that needs it is skipped, with the reason, where there is none.

#include <cstdlib>
#include <string>

namespace zorvik::test {

// The mount point, or empty with the reason in `why`.
inline std::string PrivateTmpfs(std::string& why)
{
    if (const char* mounted = std::getenv("ZORVIK_PRIVATE_TMPFS"); mounted && *mounted)
        return mounted;
    const char* reason = std::getenv("ZORVIK_NO_PRIVATE_TMPFS");
    why = std::string("no private mount namespace: ") + (reason ? reason : "not run by private_mounts.py");
    return {};
}

} // namespace zorvik::test

#pragma once
// Replacing a file so that readers see either the old contents or the whole
// new contents, never a half-written file.

#include <filesystem>
#include <string>
#include <string_view>

namespace zorvik {

// Writes the bytes to a temporary file created exclusively in the target's
// folder (so it never follows a planted link) and renames it over the
// target. On any failure the temporary is removed, the target is left as it
// was, and Error(FileWrite, target as UTF-8, reason) is thrown. A link is
// replaced, not followed, unless it leads to a device or FIFO: then it is
// refused. A FIFO, device or socket itself is written into (renaming would
// replace the node), and a FIFO that nobody reads fails at once.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// The path as UTF-8 for messages.
std::string PathToUtf8(const std::filesystem::path& path);

} // namespace zorvik

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a run that was killed left behind (a private folder, the temporary
// of an output): removed by a later run once it is surely nobody's work any
// more, that is the user's own, of a name only this program makes, unchanged
// for a day and not in use.

#include <filesystem>
#include <functional>
#include <string_view>

namespace zorvik {

// How long a left-over must have stayed unchanged before it goes.
inline constexpr int kStaleHours = 24;

// Removes each entry of `folder` (links not followed) whose name `ours`
// accepts, that belongs to the user and is older than kStaleHours, unless
// `inUse` says it is in use. Never throws: what cannot be removed stays.
void RemoveLeftOvers(const std::filesystem::path& folder, const std::function<bool(std::string_view name)>& ours,
                     const std::function<bool(const std::filesystem::path& entry)>& inUse = {});

} // namespace zorvik

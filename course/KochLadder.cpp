// SPDX-License-Identifier: GPL-3.0-or-later
#include "course/KochLadder.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace zorvik::course {

namespace {

// One constant table backs the full list and the lookups by id and by name, so a row added here
// reaches all three.
const std::array kLadders{
    KochLadder{LadderId::Latin, "latin", kLatinClassicOrder},
    KochLadder{LadderId::Latin41, "latin41", kLatin41Order},
    KochLadder{LadderId::Cyrillic, "cyrillic", kCyrillicOrder},
    KochLadder{LadderId::Figures, "figures", kFiguresOrder},
};

} // namespace

std::span<const KochLadder> KochLadders()
{
    // The span views static storage, so callers may keep it.
    return kLadders;
}

const KochLadder& LadderOf(LadderId id)
{
    const auto* ladder = std::find_if(kLadders.begin(), kLadders.end(), [&](const KochLadder& l) { return l.id == id; });
    // An id without a row throws, unlike an unknown name below.
    if (ladder == kLadders.end())
        throw std::logic_error("no such ladder");
    return *ladder;
}

std::optional<LadderId> LadderNamed(std::string_view name)
{
    const auto* ladder =
        std::find_if(kLadders.begin(), kLadders.end(), [&](const KochLadder& l) { return l.name == name; });
    // Names match exactly, case included: "latin41" finds Latin41, "Latin" gives nullopt.
    if (ladder == kLadders.end())
        return std::nullopt;
    return ladder->id;
}

} // namespace zorvik::course

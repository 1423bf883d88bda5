// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The orders in which a course teaches its symbols, one new symbol a lesson:
// lesson n draws from the first n + 1 symbols of its ladder, so the first
// lesson has two. Each order lives in its own file with where it comes from.

#include <optional>
#include <span>
#include <string_view>

namespace zorvik::course {

enum class LadderId { Latin, Latin41, Cyrillic, Figures };

struct KochLadder {
    LadderId id;
    std::string_view name;    // as the command line spells it
    std::string_view symbols; // Windows-1251, in the order they are taught

    int LessonCount() const { return static_cast<int>(symbols.size()) - 1; }
    bool HasLesson(int lesson) const { return lesson >= 1 && lesson <= LessonCount(); }
};

// The orders themselves, each defined in its own file.
extern const std::string_view kLatinClassicOrder;
extern const std::string_view kLatin41Order;
extern const std::string_view kCyrillicOrder;
extern const std::string_view kFiguresOrder;

std::span<const KochLadder> KochLadders();
const KochLadder& LadderOf(LadderId id);
std::optional<LadderId> LadderNamed(std::string_view name);

} // namespace zorvik::course

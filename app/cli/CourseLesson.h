// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lesson that the course options choose, and its text.

#include "app/cli/CliOptions.h"
#include "course/KochLadder.h"

#include <string>

namespace zorvik::cli {

struct ChosenLesson {
    const course::KochLadder& ladder;
    int lesson;
};

// --ladder (default latin) and --lesson (default 1); throws UsageError for
// an unknown ladder or a lesson outside it.
ChosenLesson LessonOf(const CliOptions& options);

// The lesson's groups for about --minutes at the speed of the text as a
// whole (the Farnsworth speed, or the speed when it is off).
std::string LessonTextOf(const CliOptions& options);

} // namespace zorvik::cli

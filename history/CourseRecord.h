// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An attempt at a lesson as the history records it, the same from the
// window and from the command line.

#include "course/Lesson.h"
#include "history/HistoryRecords.h"

namespace zorvik::history {

// `settings` are those the lesson was sent with, its own speeds in them.
struct CourseAttemptRecord {
    CheckRecord check;
    LessonRecord lesson;
};
CourseAttemptRecord MakeCourseAttemptRecord(const TransmissionSettings& settings,
                                            const course::LessonAttempt& attempt);

} // namespace zorvik::history

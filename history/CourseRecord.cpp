// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/CourseRecord.h"

namespace zorvik::history {

// Splits a lesson attempt into its two history records: the check is scored afresh from the sent
// and received texts, while the lesson's result and next lesson are copied from the verdict the
// attempt already carries.
CourseAttemptRecord MakeCourseAttemptRecord(const TransmissionSettings& settings,
                                            const course::LessonAttempt& attempt)
{
    const course::LessonVerdict& verdict = attempt.verdict;
    return {MakeCheckRecord(settings, TextOrigin::Given, attempt.sent, attempt.received,
                            ScoreReception(attempt.sent, attempt.received)),
            {QString::fromLatin1(course::LadderOf(attempt.ladder).name), verdict.lesson, attempt.speed,
             attempt.farnsworth, verdict.permilleRight, verdict.passed, verdict.nextLesson}};
}

} // namespace zorvik::history

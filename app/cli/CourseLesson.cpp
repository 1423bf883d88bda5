// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/CourseLesson.h"

#include "app/cli/UsageError.h"
#include "course/Lesson.h"

#include <charconv>

namespace zorvik::cli {

// Turns the course options into a ladder and a lesson number, and from these into a practice text.
// LessonOf refuses a name or number that does not fit, so LessonTextOf works only with a lesson
// its ladder has. The result refers to the ladder that LadderOf returns and does not copy it.
ChosenLesson LessonOf(const CliOptions& options)
{
    const std::string name = options.Value("ladder").value_or("latin");
    const auto id = course::LadderNamed(name);
    if (!id)
        throw UsageError("--ladder takes latin, latin41, cyrillic or figures, not '" + name + "'");
    const course::KochLadder& ladder = course::LadderOf(*id);
    const std::string typed = options.Value("lesson").value_or("1");
    int lesson = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), lesson);
    // The number must fill the whole value: "3x" stops before the end, " 3" and "+3" do not parse,
    // and a number too large for int sets the error.
    if (typed.empty() || error != std::errc() || end != typed.data() + typed.size() || !ladder.HasLesson(lesson))
        throw UsageError("--lesson takes a lesson of the ladder " + name + ", 1 to " +
                         std::to_string(ladder.LessonCount()) + ", not '" + typed + "'");
    return {ladder, lesson};
}

std::string LessonTextOf(const CliOptions& options)
{
    const ChosenLesson chosen = LessonOf(options);
    const TransmissionSettings& settings = options.Settings();
    const int speed = RenderSpeed(settings, settings.Speed());
    const int farnsworth = RenderFarnsworthSpeed(settings, speed);
    // A stored group size below 1 stands for kGroupSizeOfZero. The group count and the text must
    // both use this same size, or the text would miss the wanted minutes.
    const int size = settings.CharInGroupe >= 1 ? settings.CharInGroupe : kGroupSizeOfZero;
    const int groups = course::LessonGroupCount(options.Number("minutes"), speed, farnsworth, size);
    return course::LessonText(chosen.ladder, chosen.lesson, settings.Number, groups, size);
}

} // namespace zorvik::cli

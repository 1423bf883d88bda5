// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/TextSource.h"

#include "app/cli/CourseLesson.h"
#include "generator/GroupGenerator.h"

namespace zorvik::cli {

std::string AutomaticText(const CliOptions& options)
{
    if (options.ChoosesLesson())
        return LessonTextOf(options);
    TransmissionSettings settings = options.Settings();
    const auto& n = settings.Number;
    return GenerateGroups(AutoGroupCount(settings), settings.MorseTextType, n[0], n[1], n[2], n[3],
                          settings.CharInGroupe, settings.selection);
}

std::string TextToSend(const CliOptions& options)
{
    std::optional<std::string> text = options.GivenText();
    if (!text)
        return AutomaticText(options);
    if (text->empty())
        return "*";
    return *text;
}

} // namespace zorvik::cli

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/TextSource.h"

#include "airtexts/AirTexts.h"
#include "app/cli/UsageError.h"
#include "app/cli/CourseLesson.h"
#include "generator/GroupGenerator.h"

namespace zorvik::cli {

namespace {

std::optional<std::string> AirText(const CliOptions& options)
{
    const TransmissionSettings& settings = options.Settings();
    const auto words = options.Value("words");
    const auto qso = options.Value("qso");
    if (words && qso)
        throw UsageError("give either --words or --qso, not both");
    for (const char* groupOption : {"type", "size", "symbols"})
        if ((words || qso) && options.Has(groupOption))
            throw UsageError(std::string("--") + groupOption + " shapes groups: give it without --words or --qso");
    if (words) {
        if (*words != "en" && *words != "ru" && *words != "abbr")
            throw UsageError("--words takes en, ru or abbr, not '" + *words + "'");
        const WordList list = *words == "en" ? WordList::English
                              : *words == "ru" ? WordList::Russian
                                               : WordList::Abbreviations;
        return WordText(list, AutoGroupCount(settings), settings.Number);
    }
    if (qso) {
        if (*qso != "en" && *qso != "ru")
            throw UsageError("--qso takes en or ru, not '" + *qso + "'");
        if (options.Has("groups"))
            throw UsageError("a contact has its own length: give --qso without --groups");
        return QsoText(*qso == "en" ? QsoLanguage::English : QsoLanguage::Russian, settings.Number);
    }
    return std::nullopt;
}

} // namespace

std::string AutomaticText(const CliOptions& options)
{
    if (auto text = AirText(options))
        return *std::move(text);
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

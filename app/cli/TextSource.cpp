// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/TextSource.h"

#include "airtexts/AutomaticText.h"
#include "app/cli/CourseLesson.h"
#include "app/cli/UsageError.h"

namespace zorvik::cli {

namespace {

// What --words or --qso asks for instead of the groups.
AutoText AutoTextOf(const CliOptions& options)
{
    const auto words = options.Value("words");
    const auto qso = options.Value("qso");
    // An option that is absent is an empty optional, so this refuses only a line that gives both.
    if (words && qso)
        throw UsageError("give either --words or --qso, not both");
    // These three options shape groups only; giving one together with words or a contact is
    // refused rather than ignored.
    for (const char* groupOption : {"type", "size", "symbols"})
        if ((words || qso) && options.Has(groupOption))
            throw UsageError(std::string("--") + groupOption + " shapes groups: give it without --words or --qso");
    if (words) {
        if (*words != "en" && *words != "ru" && *words != "abbr")
            throw UsageError("--words takes en, ru or abbr, not '" + *words + "'");
        // Relies on the check above: what is neither en nor ru can only be abbr here.
        return *words == "en" ? AutoText::EnglishWords : *words == "ru" ? AutoText::RussianWords : AutoText::Abbreviations;
    }
    if (qso) {
        if (*qso != "en" && *qso != "ru")
            throw UsageError("--qso takes en or ru, not '" + *qso + "'");
        // Refused for a contact only; --words may be combined with --groups.
        if (options.Has("groups"))
            throw UsageError("a contact has its own length: give --qso without --groups");
        return *qso == "en" ? AutoText::EnglishQso : AutoText::RussianQso;
    }
    return AutoText::Groups;
}

} // namespace

std::string AutomaticText(const CliOptions& options)
{
    // A chosen lesson settles the text by itself and returns before AutoTextOf() is asked.
    if (options.ChoosesLesson())
        return LessonTextOf(options);
    // A local copy, so that setting autoText leaves the options as they were.
    TransmissionSettings settings = options.Settings();
    settings.autoText = AutoTextOf(options);
    return zorvik::AutomaticText(settings);
}

std::string TextToSend(const CliOptions& options)
{
    std::optional<std::string> text = options.GivenText();
    // No text and an empty text differ: without one the automatic text is made, while a given ""
    // goes on to become "*".
    if (!text)
        return AutomaticText(options);
    if (text->empty())
        return "*";
    return *text;
}

} // namespace zorvik::cli

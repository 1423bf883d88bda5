// SPDX-License-Identifier: GPL-3.0-or-later
#include "airtexts/AutomaticText.h"

#include "airtexts/AirTexts.h"
#include "generator/GroupGenerator.h"

namespace zorvik {

// Turns a record's settings into its automatic text by switching on the kind it asks for. Word
// lists and contacts go to the texts of the air, and the remaining kind leaves the switch for the
// group generator. All routes take the four digits of the text number; the group count sizes word
// texts and groups, while a contact has its own length.
std::string AutomaticText(const TransmissionSettings& settings)
{
    const auto& n = settings.Number;
    switch (settings.autoText) {
    case AutoText::EnglishWords:
        return WordText(WordList::English, AutoGroupCount(settings), n);
    case AutoText::RussianWords:
        return WordText(WordList::Russian, AutoGroupCount(settings), n);
    case AutoText::Abbreviations:
        return WordText(WordList::Abbreviations, AutoGroupCount(settings), n);
    case AutoText::EnglishQso:
        return QsoText(QsoLanguage::English, n);
    case AutoText::RussianQso:
        return QsoText(QsoLanguage::Russian, n);
    case AutoText::Groups:
        break;
    }
    SymbolSelection selection = settings.selection; // the generator normalises its own
    return GenerateGroups(AutoGroupCount(settings), settings.MorseTextType, n[0], n[1], n[2], n[3],
                          settings.CharInGroupe, selection);
}

} // namespace zorvik

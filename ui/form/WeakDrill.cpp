// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/WeakDrill.h"

#include "generator/DrillGenerator.h"
#include "generator/GroupGenerator.h"
#include "settings/TransmissionSettings.h"
#include "ui/form/CoreText.h"

#include <algorithm>

namespace zorvik::ui {

void WeakDrill::Start(const QString& weak, const TransmissionSettings& settings)
{
    // The text is generated into a local first. If that throws, weak_ and text_ both still belong
    // to the previous drill, so IsDrill and Fared keep agreeing.
    const auto& n = settings.Number;
    std::string text = GenerateDrill({ToCore(weak), SymbolsOfTextType(settings.MorseTextType)}, AutoGroupCount(settings),
                                     settings.CharInGroupe, n[0], n[1], n[2], n[3]);
    weak_ = ToCore(weak);
    text_ = std::move(text);
}

std::vector<history::WeakSymbol> WeakDrill::Fared(const ReceptionScore& score) const
{
    std::vector<history::WeakSymbol> fared;
    for (const char symbol : weak_) {
        // A symbol missing from the score or sent zero times is left out, so the result can be
        // shorter than weak_, or empty.
        const auto tally = score.bySymbol.find(symbol);
        if (tally != score.bySymbol.end() && tally->second.sent > 0)
            fared.push_back({FromCore(std::string(1, symbol)), tally->second.sent, tally->second.Errors(), {}});
    }
    // Equal rates keep their order in weak_: 0.2, 0.5, 0.5 becomes 0.5, 0.5, 0.2.
    std::stable_sort(fared.begin(), fared.end(),
                     [](const auto& a, const auto& b) { return a.ErrorRate() > b.ErrorRate(); });
    return fared;
}

} // namespace zorvik::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mixed drill of the weak symbols as the window sends it: a text of its
// own, generated from the text number, the weak symbols about half of it
// and the rest from the symbols of the learner's text type. It reads the
// settings and writes none of them back: the symbol selection of automatic
// texts and competitions stays as it is.

#include "check/ReceptionScore.h"
#include "history/HistoryRecords.h"

#include <QString>

#include <optional>
#include <string>

namespace zorvik {
struct TransmissionSettings;
}

namespace zorvik::ui {

class WeakDrill {
public:
    // Makes the drill of `weak` (the symbols, as the window shows them)
    // under the settings; its text is Text() until the next Start.
    void Start(const QString& weak, const TransmissionSettings& settings);
    const std::string& Text() const { return text_; } // Windows-1251; empty before the first drill
    bool IsDrill(const std::string& sent) const { return !text_.empty() && sent == text_; }

    // How each weak symbol fared in a check of the drill, worst first.
    std::vector<history::WeakSymbol> Fared(const ReceptionScore& score) const;

private:
    std::string weak_; // Windows-1251
    std::string text_;
};

} // namespace zorvik::ui

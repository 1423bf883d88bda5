// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page «Опции текста»: the header and the ending of a text, each sent
// or not, standard or another; the set of symbols to draw from; and what an
// automatic text is made of: groups, words or a contact.

#include "ui/pages/Page.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace zorvik::ui {

class TextOptionsPage : public Page {
    Q_OBJECT
public:
    explicit TextOptionsPage(const PageServices& services);

    // The symbol set as generation normalised it.
    void ShowSymbols(const QString& symbols);
    // Only these symbols from now on.
    void SelectSymbols(const QString& symbols);

    void ReadInto(TransmissionSettings& settings) const override;
    void Apply(const TransmissionSettings& settings) override;

private:
    void SetHeadControlsEnabled();
    void SetCodaControlsEnabled();
    void SetSymbolsEnabled();

    QCheckBox* CBHeadTextNeed = nullptr;
    QRadioButton* RBStandartHead = nullptr;
    QRadioButton* RBAnotherHead = nullptr;
    QLineEdit* EDAnotherHead = nullptr;
    QCheckBox* CBCodaTextNeed = nullptr;
    QRadioButton* RBStandartCoda = nullptr;
    QRadioButton* RBAnotherCoda = nullptr;
    QLineEdit* EDAnotherCoda = nullptr;
    QRadioButton* RBAllSymbol = nullptr;
    QRadioButton* RBSelSymbol = nullptr;
    QPlainTextEdit* MemoSymbols = nullptr;
    QComboBox* ComboAutoText = nullptr;
};

} // namespace zorvik::ui

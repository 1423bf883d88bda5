// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The weakest symbols as a list, worst first, one row a symbol that a
// screen reader reads as it is shown: «Б: 23 % ошибок, Б → Д 7», with a bar
// behind it as long as the error rate. Choosing a row tells which symbol.

#include "history/HistoryRecords.h"

#include <QListWidget>

#include <vector>

namespace zorvik::ui {

class WeakSymbolsView : public QListWidget {
    Q_OBJECT
public:
    explicit WeakSymbolsView(QWidget* parent);
    void SetSymbols(std::vector<history::WeakSymbol> symbols);
    const std::vector<history::WeakSymbol>& Symbols() const { return symbols_; }

    // The row of a symbol: "Б: 35 % ошибок, Б → Д 7, Б → Т 2".
    static QString Caption(const history::WeakSymbol& symbol);

signals:
    // The symbol of the current row; empty when there is none.
    void SymbolChosen(const QString& symbol);

private:
    std::vector<history::WeakSymbol> symbols_;
};

} // namespace zorvik::ui

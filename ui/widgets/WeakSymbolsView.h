// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The weakest symbols as horizontal bars, worst first: the symbol, a bar
// as long as its error rate, the rate, and the confusions behind it
// («Б → Д: 7»).

#include "history/HistoryRecords.h"

#include <QWidget>

#include <vector>

namespace zorvik::ui {

class WeakSymbolsView : public QWidget {
    Q_OBJECT
public:
    explicit WeakSymbolsView(QWidget* parent);
    void SetSymbols(std::vector<history::WeakSymbol> symbols);
    const std::vector<history::WeakSymbol>& Symbols() const { return symbols_; }

    // The line of a symbol beside its bar: "35 %  Б → Д: 7, Б → Т: 2".
    static QString Caption(const history::WeakSymbol& symbol);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<history::WeakSymbol> symbols_;
};

} // namespace zorvik::ui

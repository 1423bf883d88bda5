// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/WeakSymbolsView.h"

#include <QPainter>

#include <cmath>

namespace zorvik::ui {

namespace {

constexpr int kRowHeight = 19;
constexpr int kSymbolWidth = 22;
constexpr int kBarWidth = 110;

} // namespace

WeakSymbolsView::WeakSymbolsView(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(tr("Слабые знаки"));
}

void WeakSymbolsView::SetSymbols(std::vector<history::WeakSymbol> symbols)
{
    symbols_ = std::move(symbols);
    QStringList spoken;
    for (const history::WeakSymbol& symbol : symbols_)
        spoken << symbol.symbol + QLatin1Char(' ') + Caption(symbol);
    setAccessibleDescription(spoken.join(QStringLiteral("; ")));
    update();
}

QString WeakSymbolsView::Caption(const history::WeakSymbol& symbol)
{
    QStringList confusions;
    for (const history::Confusion& confusion : symbol.confusions)
        confusions << tr("%1 → %2: %3").arg(symbol.symbol, confusion.received).arg(confusion.times);
    const int percent = static_cast<int>(std::lround(symbol.ErrorRate() * 100));
    return tr("%1 %").arg(percent) + (confusions.isEmpty() ? QString() : QStringLiteral("  ") + confusions.join(QStringLiteral(", ")));
}

void WeakSymbolsView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor bar = palette().color(QPalette::Highlight);
    int y = 0;
    for (const history::WeakSymbol& symbol : symbols_) {
        const QRect row(0, y, width(), kRowHeight - 3);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(row.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, symbol.symbol);
        const int length = std::max(1, static_cast<int>(std::lround(symbol.ErrorRate() * kBarWidth)));
        painter.fillRect(QRect(kSymbolWidth, y + 2, length, kRowHeight - 7), bar);
        painter.drawText(row.adjusted(kSymbolWidth + kBarWidth + 6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         Caption(symbol));
        y += kRowHeight;
    }
}

} // namespace zorvik::ui

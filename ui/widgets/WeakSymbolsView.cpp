// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/WeakSymbolsView.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include <cmath>

namespace zorvik::ui {

namespace {

// Lists symbols with their error rates and reports the chosen one. SetSymbols stores the records
// and makes one row for each in the same order, so a row number indexes symbols_; the rate travels
// in the item under this role, where the delegate reads it to paint the bar.
constexpr int kRateRole = Qt::UserRole;

// The row's text over a bar as long as its error rate.
class RateBarDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const double rate = index.data(kRateRole).toDouble();
        QRect bar = option.rect.adjusted(1, 2, -1, -2);
        // At least one pixel, so a rate of zero still leaves a sliver; 0.23 of a width of 200
        // gives 46.
        bar.setWidth(std::max(1, static_cast<int>(std::lround(rate * bar.width()))));
        QColor colour = option.palette.color(QPalette::Highlight);
        colour.setAlpha(70);
        painter->fillRect(bar, colour);
        QStyledItemDelegate::paint(painter, option, index);
    }
};

} // namespace

WeakSymbolsView::WeakSymbolsView(QWidget* parent) : QListWidget(parent)
{
    setAccessibleName(tr("Слабые знаки"));
    setItemDelegate(new RateBarDelegate(this));
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        emit SymbolChosen(row >= 0 && static_cast<std::size_t>(row) < symbols_.size()
                              ? symbols_[static_cast<std::size_t>(row)].symbol
                              : QString());
    });
}

void WeakSymbolsView::SetSymbols(std::vector<history::WeakSymbol> symbols)
{
    // Read before symbols_ is replaced, because the current row still refers to the old records.
    const QString chosen = currentItem() ? symbols_[static_cast<std::size_t>(currentRow())].symbol : QString();
    symbols_ = std::move(symbols);
    int again = -1;
    {
        // Clearing and selecting would each emit currentRowChanged, while rows and records are out
        // of step.
        const QSignalBlocker quiet(this); // told once below
        clear();
        for (const history::WeakSymbol& symbol : symbols_) {
            auto* item = new QListWidgetItem(Caption(symbol), this);
            item->setData(kRateRole, symbol.ErrorRate());
            if (symbol.symbol == chosen)
                again = row(item);
        }
        // Stays -1, no current row, when the chosen symbol is no longer in the list.
        setCurrentRow(again);
    }
    // Sent even when the same symbol stays chosen, since its figures may be new.
    emit SymbolChosen(again >= 0 ? chosen : QString());
}

QString WeakSymbolsView::Caption(const history::WeakSymbol& symbol)
{
    const int percent = static_cast<int>(std::lround(symbol.ErrorRate() * 100));
    QString caption = tr("%1: %2 % ошибок").arg(symbol.symbol).arg(percent);
    for (const history::Confusion& confusion : symbol.confusions)
        caption += tr(", %1 → %2 %3").arg(symbol.symbol, confusion.received).arg(confusion.times);
    return caption;
}

} // namespace zorvik::ui

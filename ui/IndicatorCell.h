#pragma once
// One indicator: a black cell with a centred white digit or code, in a
// lowered bevel, with a small up arrow and down arrow at its right.

#include "ui/ArrowTable.h"

#include <QFrame>

class QLabel;
class QToolButton;

namespace zorvik::ui {

class IndicatorCell : public QFrame {
    Q_OBJECT
public:
    // Named after the table's label and arrows; placed with its top left
    // corner at `topLeft` of `parent`.
    IndicatorCell(const IndicatorLayout& spec, QPoint topLeft, QWidget* parent);

    void SetText(const QString& text);
    QString Text() const;

    QLabel* Display() const { return display_; }
    QToolButton* UpArrow() const { return up_; }
    QToolButton* DownArrow() const { return down_; }

    static int WidthFor(bool wide);

signals:
    void Stepped(bool up);

private:
    QToolButton* MakeArrow(const char* name, Qt::ArrowType arrow, const QString& spokenName, bool enabled);

    QLabel* display_;
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace zorvik::ui

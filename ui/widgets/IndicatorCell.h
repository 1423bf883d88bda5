// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One indicator: a black cell with a centred white digit or code, in a
// lowered bevel, with a small up arrow and down arrow at its right. The
// cell is one control for the keyboard: Up and Page Up step up, Down and
// Page Down step down, as does the mouse wheel, whenever its arrows could;
// the arrows themselves take no focus. To a screen reader it is one spin
// box named by its caption, whose value is what it shows.

#include "settings/Indicators.h"
#include "ui/widgets/ArrowTable.h"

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

    // Shows `text` for `value`; a screen reader learns of a change once, as
    // a change of the value, and of no change at all.
    void Show(const QString& text, const IndicatorValue& value);
    QString Text() const;
    const IndicatorValue& Value() const { return value_; }
    // A setting that does not apply now: the value greyed, and why in its
    // hint. An empty reason shows it as usual.
    void SetNotApplying(const QString& why);
    bool Applies() const { return notApplying_.isEmpty(); }

    QLabel* Display() const { return display_; }
    QToolButton* UpArrow() const { return up_; }
    QToolButton* DownArrow() const { return down_; }

    static int WidthFor(CellWidth width);

signals:
    void Stepped(bool up);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* MakeArrow(const char* name, Qt::ArrowType arrow, const QString& spokenName, bool enabled);

    QLabel* display_;
    QToolButton* up_;
    QToolButton* down_;
    IndicatorValue value_{};
    int wheelAngle_ = 0; // eighths of a degree not yet stepped
    QString notApplying_;
};

// What the cell of the indicator shows for the record, its codes in the
// window's language.
QString ShownText(const TransmissionSettings& settings, Indicator indicator);

} // namespace zorvik::ui

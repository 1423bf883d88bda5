// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ToneSlider.h"

#include "ui/form/MidiNames.h"

#include <QAccessible>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>


namespace zorvik::ui {

// Announces the slider's note as text: each value change goes to accessibility and to a label
// given to ShowToneIn, and a tooltip follows the handle from press to release.
ToneSlider::ToneSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    connect(this, &QSlider::valueChanged, this, [this] {
        // The value's text changed with it: screen readers read it anew.
        QAccessibleValueChangeEvent changed(this, value());
        QAccessible::updateAccessibility(&changed);
        // Keys and code change the value too; the tip is only for dragging.
        if (isSliderDown())
            ShowToneTip();
    });
    connect(this, &QSlider::sliderPressed, this, &ToneSlider::ShowToneTip);
    connect(this, &QSlider::sliderReleased, this, [] { QToolTip::hideText(); });
}

void ToneSlider::ShowToneIn(QLabel* label)
{
    // Set at once, since valueChanged reports only later changes. With the label as context, the
    // connection ends when the label is destroyed.
    label->setText(ToneText(value()));
    connect(this, &QSlider::valueChanged, label, [label](int note) { label->setText(ToneText(note)); });
}

void ToneSlider::ShowToneTip()
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    QToolTip::showText(mapToGlobal(handle.topLeft()), ToneText(value()), this);
}

} // namespace zorvik::ui

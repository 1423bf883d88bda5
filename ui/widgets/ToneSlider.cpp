// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ToneSlider.h"

#include <QAccessible>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>

#include <cmath>

namespace zorvik::ui {

ToneSlider::ToneSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    connect(this, &QSlider::valueChanged, this, [this] {
        // The value's text changed with it: screen readers read it anew.
        QAccessibleValueChangeEvent changed(this, value());
        QAccessible::updateAccessibility(&changed);
        if (isSliderDown())
            ShowToneTip();
    });
    connect(this, &QSlider::sliderPressed, this, &ToneSlider::ShowToneTip);
    connect(this, &QSlider::sliderReleased, this, [] { QToolTip::hideText(); });
}

QString ToneSlider::ToneText(int note)
{
    const double hertz = 440.0 * std::exp2((note - 69) / 12.0);
    return tr("%1, %2 Гц").arg(note).arg(std::lround(hertz));
}

void ToneSlider::ShowToneTip()
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    QToolTip::showText(mapToGlobal(handle.topLeft()), ToneText(value()), this);
}

} // namespace zorvik::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tone: a slider over MIDI note numbers that says which note and which
// frequency it stands at (ToneText), to a screen reader, in the label it is
// given and, while it is dragged, in a tooltip at its handle.

#include <QSlider>

class QLabel;

namespace zorvik::ui {

class ToneSlider : public QSlider {
    Q_OBJECT
public:
    explicit ToneSlider(QWidget* parent);

    // The label beside the slider that shows its note and frequency.
    void ShowToneIn(QLabel* label);

private:
    void ShowToneTip();
};

} // namespace zorvik::ui

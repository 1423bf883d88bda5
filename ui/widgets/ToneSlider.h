// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tone: a slider over MIDI note numbers that says which note and which
// frequency it stands at, to a screen reader and, while it is dragged, in a
// tooltip at its handle.

#include <QSlider>

namespace zorvik::ui {

class ToneSlider : public QSlider {
    Q_OBJECT
public:
    explicit ToneSlider(QWidget* parent);

    // "73, 554 Гц": the note and its equal-tempered frequency (A4 = 440 Hz
    // at note 69), rounded to whole hertz.
    static QString ToneText(int note);

private:
    void ShowToneTip();
};

} // namespace zorvik::ui

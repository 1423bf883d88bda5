// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page «Текст»: the text to send, where it comes from ("Авто" or
// "Ручной") and its file commands. A key that changes the text, or a click
// into it, makes the text manual.

#include "ui/pages/Page.h"

class QButtonGroup;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace zorvik::ui {

class TextPage : public Page {
    Q_OBJECT
public:
    explicit TextPage(const PageServices& services);

    // The text exactly as typed, "\n" line breaks.
    QString Text() const;
    void SetText(const QString& text);

    // RadioGroupTextType's item index: 0 "Авто", 1 "Ручной", -1 neither.
    int TextSourceIndex() const;
    void SetTextSourceIndex(int index);

    void ReadInto(TransmissionSettings& settings) const override;
    void Apply(const TransmissionSettings& settings) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeManual();
    // Shows an opened text; answers what to tell of it.
    QString ShowOpenedText(const QString& text);

    const PageServices services_;
    QPlainTextEdit* MemoText = nullptr;
    QGroupBox* RadioGroupTextType = nullptr;
    QButtonGroup* textSourceItems_ = nullptr;
    QPushButton* ButtonOpen = nullptr;
    QPushButton* ButtonSave = nullptr;
    QPushButton* ButtonClear = nullptr;
};

} // namespace zorvik::ui

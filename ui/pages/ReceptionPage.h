// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page «Прием»: the input of what was received, the send run's "Пуск"
// and "Стоп" again, the check with its report and score, and saving the
// report. Ctrl+Enter in the input checks. The report shows position by
// position, or along the score's alignment when «По выравниванию» is on.
// While a competition runs the input stays open, each text starting a
// paragraph of its own, and every other control is locked. A check the
// history could not keep is counted here until «Записать ещё раз» records
// it.

#include "ui/pages/Page.h"

#include <QStringList>

#include <cstddef>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace zorvik::ui {

class AnnouncedLabel;

class ReceptionPage : public Page {
    Q_OBJECT
public:
    explicit ReceptionPage(const PageServices& services);

    void ReadInto(TransmissionSettings& settings) const override;
    void Apply(const TransmissionSettings& settings) override;

    // The input exactly as typed, "\n" line breaks.
    QString Input() const;
    void ShowRunning(bool running);
    // The check's report in either view, one line a piece, and its score
    // caption, which is announced.
    void ShowCheck(const QStringList& report, const QStringList& alignedReport, const QString& score);
    // How many checks wait to be recorded: none hides the line and its
    // button.
    void ShowUnrecorded(std::size_t count);

    // Typing along a competition: the input stays open and what is typed
    // from here on is the competition's (TypedAlong), the rest locked.
    void BeginTypingAlong();
    // The next text starts: a blank line ends the paragraph typed so far.
    void BeginParagraph();
    QString TypedAlong() const;
    void EndTypingAlong();

signals:
    void RunClicked();
    void StopClicked();
    void CheckClicked();
    void RecordAgainClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowReport();
    void Lock(bool locked);

    const PageServices services_;
    QPlainTextEdit* MemoInput = nullptr;
    QPushButton* ButtonRunDouble = nullptr;
    QPushButton* ButtonStopDouble = nullptr;
    QPushButton* Button52 = nullptr;
    QTextEdit* MemoCheck = nullptr;
    QPushButton* ButtonChek = nullptr;
    QPushButton* Button54 = nullptr;
    AnnouncedLabel* LabelScore = nullptr;
    QCheckBox* AlignedReport = nullptr;
    QLabel* LabelUnrecorded = nullptr;
    QPushButton* ButtonRecordAgain = nullptr;
    QStringList report_;
    QStringList alignedReport_;
    // Where the competition's typing begins in the input; -1 outside one.
    int typingAlongFrom_ = -1;
};

} // namespace zorvik::ui

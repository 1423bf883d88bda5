// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page «Прием»: the input of what was received, the send run's "Пуск"
// and "Стоп" again, the check with its report and score, and saving the
// report. Ctrl+Enter in the input checks.

#include "ui/pages/Page.h"

#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace zorvik::ui {

class ReceptionPage : public Page {
    Q_OBJECT
public:
    explicit ReceptionPage(const PageServices& services);

    // The input exactly as typed, "\n" line breaks.
    QString Input() const;
    void ShowRunning(bool running);
    // The check's report, one line a piece, and its score caption.
    void ShowCheck(const QStringList& report, const QString& score);

signals:
    void RunClicked();
    void StopClicked();
    void CheckClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const PageServices services_;
    QPlainTextEdit* MemoInput = nullptr;
    QPushButton* ButtonRunDouble = nullptr;
    QPushButton* ButtonStopDouble = nullptr;
    QPushButton* Button52 = nullptr;
    QTextEdit* MemoCheck = nullptr;
    QPushButton* ButtonChek = nullptr;
    QPushButton* Button54 = nullptr;
    QLabel* LabelScore = nullptr;
};

} // namespace zorvik::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page «Курс»: a Koch lesson of the chosen ladder, sent by the form as
// «Пуск» sends a text, the received field, and the verdict of the existing
// score. Each attempt goes into the history with its check, and the ladder
// stands at the lesson the history holds for it. The lesson's speeds are
// its own; the other transmission settings (tone, channel, program,
// framing, the speed system) are the window's. The ladder and the length
// of a lesson are settings of the page.

#include "course/Lesson.h"
#include "settings/TransmissionSettings.h"
#include "ui/pages/Page.h"

#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace zorvik::ui {

class CourseChart;

class CoursePage : public Page {
    Q_OBJECT
public:
    explicit CoursePage(const PageServices& services);

    void ReadInto(TransmissionSettings& settings) const override;
    void Apply(const TransmissionSettings& settings) override;
    // The ladder stands where the history says.
    void Shown() override;

    course::LadderId Ladder() const;
    int Lesson() const;

    // What «Начать урок» sends: a new text of the lesson, kept as the sent
    // text the next check scores, with the settings and speed to render it.
    struct LessonToSend {
        TransmissionSettings settings;
        std::string text; // Windows-1251
        int speed;
    };
    LessonToSend NewLesson();
    // The text of the last lesson sent, Windows-1251; empty before it.
    const std::string& SentText() const { return sent_; }

signals:
    // «Начать урок»: the form sends NewLesson().
    void StartClicked();

private:
    void LadderChanged();
    void ShowLadder(int lesson);
    void ShowLesson();
    void CheckAttempt();
    void TakeNextLesson();
    void RecordAttempt(const course::LessonAttempt& attempt);
    // The chosen ladder's attempts from the history.
    void ShowClimb();
    // The lesson the ladder is at in the history; 1 for a ladder not begun.
    int StoredLesson();
    TransmissionSettings LessonSettings() const;

    history::HistoryStore& history_;
    FormMessages& messages_;
    std::function<const TransmissionSettings&()> settings_;
    std::string sent_;
    int nextLesson_ = 0;

    QTabWidget* CourseTabs;
    QComboBox* CourseLadder;
    QSpinBox* CourseLesson;
    QSpinBox* CourseMinutes;
    QLabel* CourseSymbols;
    QPushButton* CourseStart;
    QPlainTextEdit* CourseReceived;
    QPushButton* CourseCheck;
    QLabel* CourseVerdict;
    QPushButton* CourseNext;
    CourseChart* CourseClimb;
};

} // namespace zorvik::ui

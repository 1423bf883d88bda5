// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page «Курс»: a Koch lesson of the chosen ladder, sent as «Пуск» sends a
// text, the received field, and the verdict of the existing score. It reads
// the transmission settings (tone, channel, program, framing, the speed
// system) and never changes them; the lesson's speeds are its own. The
// player and the recording of an attempt come from whoever places the page.

#include "common/PrivateFolder.h"
#include "course/Lesson.h"
#include "settings/TransmissionSettings.h"

#include <QWidget>

#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace zorvik {
class MediaPlayer;
}

namespace zorvik::ui {

class CoursePage : public QWidget {
    Q_OBJECT
public:
    using RecordAttempt = std::function<void(const course::LessonAttempt&)>;

    CoursePage(MediaPlayer& player, const TransmissionSettings& settings, RecordAttempt recordAttempt,
               QWidget* parent = nullptr);

    course::LadderId Ladder() const;
    int Lesson() const;
    // The text of the last «Начать урок», Windows-1251; empty before it.
    const std::string& SentText() const { return sent_; }

public slots:
    void StartLesson();
    void CheckAttempt();
    void TakeNextLesson();

private:
    void ShowLesson();
    TransmissionSettings LessonSettings() const;
    int Speed() const;
    int FarnsworthSpeed() const;

    MediaPlayer& player_;
    const TransmissionSettings& settings_;
    RecordAttempt recordAttempt_;
    PrivateFolder folder_;
    std::string sent_;
    int nextLesson_ = 0;

    QComboBox* ladder_;
    QSpinBox* lesson_;
    QSpinBox* minutes_;
    QLabel* symbols_;
    QPushButton* start_;
    QPlainTextEdit* received_;
    QPushButton* check_;
    QLabel* verdict_;
    QPushButton* next_;
};

} // namespace zorvik::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makers of the window's standard controls at fixed positions, named as the
// handlers and tests know them.

#include <QRect>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;

namespace zorvik::ui {

QLabel* NewLabel(QWidget* parent, const QString& text, QRect geometry, const char* name = nullptr);
QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                       const QString& hint = {});
QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                       const QString& hint = {});
QRadioButton* NewRadioButton(QWidget* parent, const char* name, const QString& caption, QRect geometry);
QGroupBox* NewBox(QWidget* parent, const QString& title, QRect geometry);
QLineEdit* NewLineEdit(QWidget* parent, const char* name, QRect geometry);
// A multi-line edit in the 19-pixel monospaced font with a vertical scroll
// bar; `dark` gives white text on grey, otherwise black on white.
QPlainTextEdit* NewMemo(QWidget* parent, const char* name, QRect geometry, bool dark);
// A thin progress bar 0-100 without text.
QProgressBar* NewGauge(QWidget* parent, const char* name, QPoint topLeft, const QString& spokenName);

// Enables `to` and disables `from`, the focus going along when `from` had
// it: a second Space on "Стоп" stops what the first on "Пуск" started.
void HandOver(QWidget* from, QWidget* to);
// A "Пуск" and its "Стоп": running, "Стоп" is the one enabled; and back.
void ShowRunning(QWidget* run, QWidget* stop, bool running);

// White on grey in every state, so a disabled memo stays readable.
void SetDarkColours(QWidget* widget);

} // namespace zorvik::ui

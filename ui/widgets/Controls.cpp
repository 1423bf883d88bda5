// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/Controls.h"

#include "ui/form/Fonts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace zorvik::ui {

namespace {

// Creates the standard controls and switches pairs of them between running and stopped. Each maker
// constructs its widget under the given parent, which then owns it, and passes it through Placed
// for the name, position and hint; the template hands back the same concrete type, so a maker can
// go on setting it up.
template <typename Widget>
Widget* Placed(Widget* widget, const char* name, QRect geometry, const QString& hint = {})
{
    if (name)
        widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    if (!hint.isEmpty())
        widget->setToolTip(hint);
    return widget;
}

} // namespace

QLabel* NewLabel(QWidget* parent, const QString& text, QRect geometry, const char* name)
{
    return Placed(new QLabel(text, parent), name, geometry);
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                       const QString& hint)
{
    auto* button = Placed(new QPushButton(caption, parent), name, geometry, hint);
    // Enter presses the focused button, as Space does.
    button->setAutoDefault(true);
    return button;
}

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                       const QString& hint)
{
    return Placed(new QCheckBox(caption, parent), name, geometry, hint);
}

QRadioButton* NewRadioButton(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    return Placed(new QRadioButton(caption, parent), name, geometry);
}

QGroupBox* NewBox(QWidget* parent, const QString& title, QRect geometry)
{
    // Boxes get no object name here; a caller that needs one sets it afterwards, as TextPage does.
    return Placed(new QGroupBox(title, parent), nullptr, geometry);
}

QLineEdit* NewLineEdit(QWidget* parent, const char* name, QRect geometry)
{
    return Placed(new QLineEdit(parent), name, geometry);
}

QPlainTextEdit* NewMemo(QWidget* parent, const char* name, QRect geometry, bool dark)
{
    auto* memo = Placed(new QPlainTextEdit(parent), name, geometry);
    memo->setFont(MonospaceFont(19));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on to the next control, so it never enters a tab character into the text.
    memo->setTabChangesFocus(true);
    if (dark)
        SetDarkColours(memo);
    return memo;
}

QProgressBar* NewGauge(QWidget* parent, const char* name, QPoint topLeft, const QString& spokenName)
{
    auto* gauge = Placed(new QProgressBar(parent), name, QRect(topLeft, QSize(440, 6)));
    gauge->setRange(0, 100);
    // A new QProgressBar starts below its minimum, in the reset state; this gives it a real value
    // of 0.
    gauge->setValue(0);
    gauge->setTextVisible(false);
    // It shows no text: a screen reader would have nothing to call it by.
    gauge->setAccessibleName(spokenName);
    return gauge;
}

void HandOver(QWidget* from, QWidget* to)
{
    // The order matters: a disabled widget cannot take the focus, so `to` is enabled first.
    to->setEnabled(true);
    // The window's focusWidget is asked, not hasFocus, so the focus is handed on even while the
    // window is inactive.
    if (from->window()->focusWidget() == from)
        to->setFocus();
    // This comes last, because disabling the focused widget would make Qt move the focus elsewhere
    // before the check above.
    from->setEnabled(false);
}

void ShowRunning(QWidget* run, QWidget* stop, bool running)
{
    if (running)
        HandOver(run, stop);
    else
        HandOver(stop, run);
}

void SetDarkColours(QWidget* widget)
{
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Qt::gray);
        palette.setColor(group, QPalette::Text, Qt::white);
    }
    widget->setPalette(palette);
}

} // namespace zorvik::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window on scripted players, with its messages recorded and its file
// dialogs answered by the test.

#include "RecordingBand.h"
#include "ScriptedPlayer.h"

#include "history/HistoryStore.h"
#include "settings/SettingsStore.h"
#include "ui/form/FileDialogs.h"
#include "ui/form/MessageReporter.h"
#include "ui/form/Morse.h"
#include "ui/pages/StatisticsPage.h"
#include "ui/pages/TextPage.h"
#include "ui/widgets/IndicatorCell.h"
#include "ui/widgets/PageControl.h"
#include "ui/widgets/TitleLabel.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include <memory>

class RecordingReporter : public zorvik::ui::MessageReporter {
public:
    void Report(const QString& message) override { messages << message; }
    QStringList messages;
};

class ScriptedDialogs : public zorvik::ui::FileDialogs {
public:
    QString OpenText(QWidget*) override { return answer; }
    QString SaveText(QWidget*, const QString& proposedName) override
    {
        proposedNames << proposedName;
        return answer;
    }
    QString OpenNoise(QWidget*) override
    {
        ++noiseDialogs;
        return answer;
    }

    QString answer; // the path the user chooses; empty cancels
    QStringList proposedNames;
    int noiseDialogs = 0;
};

// Sets an environment variable for the scope of a test.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const QString& value) : name_(name), saved_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, QFile::encodeName(value));
    }
    ~EnvironmentOverride()
    {
        if (had_)
            qputenv(name_, saved_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray saved_;
    bool had_;
};

// Whether the MIDI file that the window last gave its text player is on
// disk. Asked before the window rendered anything, the answer would say
// nothing, so that is a fault of the test.
inline bool RenderedFileExists(const zorvik::MediaPlayer& textPlayer)
{
    if (textPlayer.FileName().isEmpty())
        qFatal("the window has given its text player no file yet");
    return QFileInfo::exists(textPlayer.FileName());
}

// The settings of one window in an INI file of a folder of its own, never
// the user's store.
struct SettingsFile {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("Zorvik.conf"));
};

// A folder that cannot be made, for a file that cannot be written: its
// place in the folder given holds a plain file.
inline QString FolderBlockedIn(const QTemporaryDir& folder)
{
    const QString blocker = folder.filePath(QStringLiteral("not-a-folder"));
    QFile plain(blocker);
    if (!plain.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(blocker));
    return blocker;
}

// A control of the window by its name, wherever its page keeps it; a name
// the window has not is a fault of the test.
template <typename Widget = QWidget>
Widget* ControlOf(TMainForm& form, const char* name)
{
    auto* widget = form.findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no control named %s", name);
    return widget;
}

// NoiseFile1..NoiseFile4 by their row 0..3.
inline QLineEdit* NoiseFileOf(TMainForm& form, std::size_t row)
{
    return ControlOf<QLineEdit>(form, QStringLiteral("NoiseFile%1").arg(row + 1).toLatin1().constData());
}

inline zorvik::ui::TextPage& TextPageOf(TMainForm& form)
{
    return *ControlOf<zorvik::ui::TextPage>(form, "TabSheet4");
}

struct WindowFixture {
    // A window over the settings file given, or a fresh one; a first start
    // finds the noise loops in `noiseLoopFolder`, or beside the test.
    explicit WindowFixture(const QString& settingsPath = {}, const QString& noiseLoopFolder = {})
        : settings(settingsPath.isEmpty() ? ownSettings.path : settingsPath, QSettings::IniFormat),
          noiseLoops(noiseLoopFolder)
    {
    }

    SettingsFile ownSettings;
    QSettings settings;
    zorvik::SettingsStore store{settings};
    ScriptedPlayer textPlayer;
    ScriptedPlayer noisePlayer;
    RecordingReporter reporter;
    ScriptedDialogs dialogs;
    QTemporaryDir historyFolder;
    zorvik::history::HistoryStore history{historyFolder.filePath(QStringLiteral("history.sqlite"))};
    QString noiseLoops;
    RecordingBand band;
    TMainForm form{textPlayer, noisePlayer, {&reporter, &dialogs, &store, &history, noiseLoops, &band}};

    template <typename Widget = QWidget>
    Widget* Find(const char* name)
    {
        return ControlOf<Widget>(form, name);
    }
    // Shows the page that holds the control, then clicks it as the user would.
    void Click(const char* name)
    {
        QWidget* widget = Find(name);
        ShowPageOf(widget);
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    void ShowPageOf(QWidget* widget)
    {
        for (int i = 0; i < ControlOf<zorvik::ui::PageControl>(form, "PageControl1")->count(); ++i)
            if (ControlOf<zorvik::ui::PageControl>(form, "PageControl1")->widget(i)->isAncestorOf(widget))
                ControlOf<zorvik::ui::PageControl>(form, "PageControl1")->SetCurrentIndex(i);
    }
    QString IndicatorText(zorvik::Indicator indicator) { return form.Cell(indicator)->Text(); }
};

// A test suite over one shown window, made anew for every test function.
class WindowTest : public QObject {
    Q_OBJECT
protected slots:
    void init()
    {
        window = std::make_unique<WindowFixture>();
        window->form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window->form));
    }
    void cleanup() { window.reset(); }

protected:
    std::unique_ptr<WindowFixture> window;
};

// Every caption of the window that its control clips, as "name «text»":
// labels, buttons, boxes, tabs, the widest indicator codes and the title.
inline QStringList ClippedCaptions(TMainForm& form)
{
    QStringList clipped;
    auto check = [&](const QWidget* widget, const QString& text, int available, int availableHeight) {
        const QFontMetrics metrics(widget->font());
        if (metrics.horizontalAdvance(text) > available || metrics.height() > availableHeight)
            clipped << QStringLiteral("%1 «%2»").arg(widget->objectName(), text);
    };
    for (QLabel* label : form.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        // A label that wraps its words needs only the height for its lines.
        if (label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height())
                clipped << QStringLiteral("%1 «%2»").arg(label->objectName(), label->text());
            continue;
        }
        check(label, label->text(), label->contentsRect().width(), label->contentsRect().height());
    }
    for (QPushButton* button : form.findChildren<QPushButton*>())
        check(button, button->text(), button->width() - 8, button->height() - 4);
    for (QCheckBox* box : form.findChildren<QCheckBox*>()) {
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        check(box, box->text(), contents.width(), contents.height());
    }
    for (QRadioButton* radio : form.findChildren<QRadioButton*>()) {
        QStyleOptionButton option;
        option.initFrom(radio);
        const QRect contents = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        check(radio, radio->text(), contents.width(), contents.height());
    }
    for (QGroupBox* box : form.findChildren<QGroupBox*>())
        check(box, box->title(), box->width() - 16, box->height());
    zorvik::ui::PageControl* control = ControlOf<zorvik::ui::PageControl>(form, "PageControl1");
    for (int i = 0; i < control->count(); ++i)
        check(control->Tab(i), control->Tab(i)->text(), control->Tab(i)->width() - 6, control->Tab(i)->height());
    // The widest codes and numbers the indicators can show, in either language.
    auto* wide = form.findChild<QLabel*>(QStringLiteral("Label17"));
    for (const char* code : {"ЦУ", "СМ", "---", "127", "16", "DT", "MX", "LD", "N4"})
        check(wide, QString::fromUtf8(code), wide->width(), wide->height());
    auto* narrow = form.findChild<QLabel*>(QStringLiteral("Label7"));
    check(narrow, QStringLiteral("8"), narrow->width(), narrow->height());
    if (ControlOf<zorvik::ui::TitleLabel>(form, "fcLabel1")->sizeHint().width() > ControlOf<zorvik::ui::TitleLabel>(form, "fcLabel1")->width() || ControlOf<zorvik::ui::TitleLabel>(form, "fcLabel1")->sizeHint().height() > ControlOf<zorvik::ui::TitleLabel>(form, "fcLabel1")->height())
        clipped << QStringLiteral("the title");
    return clipped;
}

#pragma once
// A main window on scripted players, with its messages recorded and its file
// dialogs answered by the test.

#include "ScriptedPlayer.h"

#include "history/HistoryStore.h"
#include "settings/SettingsStore.h"
#include "ui/FileDialogs.h"
#include "ui/IndicatorCell.h"
#include "ui/MessageReporter.h"
#include "ui/Morse.h"
#include "ui/PageControl.h"

#include <QLabel>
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

// The settings of one window in an INI file of a folder of its own, never
// the user's store.
struct SettingsFile {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("Zorvik.conf"));
};

struct WindowFixture {
    // A window over the settings file given, or a fresh one.
    explicit WindowFixture(const QString& settingsPath = {})
        : settings(settingsPath.isEmpty() ? ownSettings.path : settingsPath, QSettings::IniFormat)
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
    TMainForm form{textPlayer, noisePlayer, {&reporter, &dialogs, &store, &history}};

    template <typename Widget = QWidget>
    Widget* Find(const char* name)
    {
        auto* widget = form.findChild<Widget*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control named %s", name);
        return widget;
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
        for (int i = 0; i < form.PageControl1->count(); ++i)
            if (form.PageControl1->widget(i)->isAncestorOf(widget))
                form.PageControl1->SetCurrentIndex(i);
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

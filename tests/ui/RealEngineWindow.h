// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window over the real sound engine, whose null output consumes the
// sound at real-time pace, with its messages recorded and its dialogs
// answered by the test.

#include "WindowFixture.h"

#include "playback/MediaPlayerNoise.h"
#include "playback/MediaPlayerText.h"
#include "playback/engine/AudioEngine.h"

#include <QTemporaryDir>

#include <memory>

struct RealEngineWindow {
    // A fresh window over the default settings, shown.
    void OpenWindow()
    {
        settings.clear();
        reporter.messages.clear();
        form = std::make_unique<TMainForm>(textPlayer, noisePlayer,
                                           zorvik::ui::FormServices{&reporter, &dialogs, &store});
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    zorvik::AudioEngine engine{{.soundFont = {}, .driver = "null"}};
    zorvik::MediaPlayerText textPlayer{engine};
    zorvik::MediaPlayerNoise noisePlayer{engine};
    SettingsFile settingsFile;
    QSettings settings{settingsFile.path, QSettings::IniFormat};
    zorvik::SettingsStore store{settings};
    RecordingReporter reporter;
    ScriptedDialogs dialogs;
    QTemporaryDir folder; // for the test's own files
    std::unique_ptr<TMainForm> form;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window uses of the world besides its players: where its
// messages go, the file dialogs, the store of the settings and the folder
// of the noise loops that come with the program. Each one left null or
// empty is the real one (a message box, Qt's file dialogs, the user's
// native settings store, the user's history, InstalledNoiseFolder); tests
// put their own in.

#include <QString>

namespace zorvik {
class SettingsStore;
}

namespace zorvik::history {
class HistoryStore;
}

namespace zorvik::ui {

class BandListening;
class FileDialogs;
class MessageReporter;

struct FormServices {
    MessageReporter* reporter = nullptr;
    FileDialogs* dialogs = nullptr;
    SettingsStore* store = nullptr;
    history::HistoryStore* history = nullptr; // the user's history of checks
    QString noiseLoops;                       // where a first start finds the noise loops
    BandListening* band = nullptr;            // none: the texts sound without a band
};

} // namespace zorvik::ui

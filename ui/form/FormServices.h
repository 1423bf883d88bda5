// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window uses of the world besides its players: where its
// messages go, the file dialogs, and the store of the settings. Each one
// left null is the real one (a message box, Qt's file dialogs, the user's
// native settings store, the user's history); tests put their own in.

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
    BandListening* band = nullptr;            // none: the texts sound without a band
};

} // namespace zorvik::ui

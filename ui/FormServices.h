#pragma once
// What the main window uses of the world besides its players: where its
// messages go, the file dialogs, and the store of the settings. Each one
// left null is the real one (a message box, Qt's file dialogs, the user's
// native settings store); tests put their own in.

namespace zorvik {
class SettingsStore;
}

namespace zorvik::ui {

class FileDialogs;
class MessageReporter;

struct FormServices {
    MessageReporter* reporter = nullptr;
    FileDialogs* dialogs = nullptr;
    SettingsStore* store = nullptr;
};

} // namespace zorvik::ui

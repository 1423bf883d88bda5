// SPDX-License-Identifier: GPL-3.0-or-later
// Loads or saves the transmission settings in a process of its own, since
// QSettings keeps what it read of a file for the life of the process.
//
//   settings_probe load FILE.ini     prints the record loaded from FILE.ini
//   settings_probe load-native       prints the store's location and the record loaded from it
//   settings_probe save-native       saves ChangedRecord() to the user's store
//
// A failure to load or save is printed as its message, with exit status 1.

#include "RecordText.h"

#include "common/Error.h"
#include "settings/SettingsStore.h"

#include <QSettings>

#include <cstring>
#include <iostream>

namespace {

// The record loaded, after the failure's message if there was one.
int PrintLoaded(const zorvik::SettingsStore& store)
{
    zorvik::TransmissionSettings settings;
    int status = 0;
    try {
        store.Load(settings);
    } catch (const zorvik::Error& error) {
        std::cout << error.what() << "\n";
        status = 1;
    }
    std::cout << zorvik::test::RecordText(settings);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace zorvik;
    if (argc == 3 && std::strcmp(argv[1], "load") == 0) {
        QSettings ini(QString::fromLocal8Bit(argv[2]), QSettings::IniFormat);
        return PrintLoaded(SettingsStore(ini));
    }
    if (argc == 2 && std::strcmp(argv[1], "load-native") == 0) {
        SettingsStore store;
        std::cout << store.Location().toStdString() << "\n";
        return PrintLoaded(store);
    }
    if (argc == 2 && std::strcmp(argv[1], "save-native") == 0) {
        SettingsStore store;
        try {
            store.Save(test::ChangedRecord());
        } catch (const Error& error) {
            std::cout << error.what() << "\n";
            return 1;
        }
        std::cout << store.Location().toStdString() << "\n";
        return 0;
    }
    std::cerr << "usage: settings_probe load FILE.ini | load-native | save-native\n";
    return 2;
}

// Loads or saves the transmission settings in a process of its own, since
// QSettings keeps what it read of a file for the life of the process.
//
//   settings_probe load FILE.ini     prints the record loaded from FILE.ini
//   settings_probe load-native       prints the record loaded from the user's store
//   settings_probe save-native       saves ChangedRecord() to the user's store

#include "RecordText.h"

#include "common/Error.h"
#include "settings/SettingsStore.h"

#include <QSettings>

#include <cstring>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace zorvik;
    if (argc == 3 && std::strcmp(argv[1], "load") == 0) {
        QSettings ini(QString::fromLocal8Bit(argv[2]), QSettings::IniFormat);
        TransmissionSettings settings;
        SettingsStore(ini).Load(settings);
        std::cout << test::RecordText(settings);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "load-native") == 0) {
        SettingsStore store;
        TransmissionSettings settings;
        store.Load(settings);
        std::cout << store.Location().toStdString() << "\n" << test::RecordText(settings);
        return 0;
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

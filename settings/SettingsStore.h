// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transmission settings kept between runs: 39 named values and the
// choices that came after them (the Farnsworth speed, the automatic text's
// kind, the callsign ladder's, the volumes), read once at start and
// written once at the end. By default the user's native store
// of "Varnel" / "Zorvik": the registry key \SOFTWARE\Varnel\Zorvik of the
// current user on Windows, an INI file in the user's configuration folder
// elsewhere.

#include "settings/TransmissionSettings.h"

#include <QString>

#include <memory>

class QSettings;

namespace zorvik {

class SettingsStore {
public:
    // Longer stored texts are cut to this many characters when read, so a
    // store edited by hand cannot make a run crawl through megabytes.
    static constexpr int kMaxTextLength = 4096;

    SettingsStore();                              // the native user store
    explicit SettingsStore(QSettings& settings);  // a store the caller chose and keeps
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Reads the values in their order into the record. A missing text reads
    // as empty; a missing number or flag, or one that is not an integer,
    // ends the reading and resets the record (the noise files and
    // TrainTextNeed read so far stay). An unreadable store resets it too.
    // Numbers are taken as they are, except: the text source into -1..1,
    // the tone into its range, the digits of the group count and of the
    // competition speeds into 0-9, the group size into 0-10, the Farnsworth
    // speed into 0-399 (a store without it, or with no number there, has it
    // off; it is stored only when on); texts are cut
    // at kMaxTextLength. The later choices, read once the 39 values have been,
    // load with their defaults when missing or not integers and are brought
    // into their ranges otherwise. A store that is not a regular file (a FIFO, a
    // device, a folder) is not read: the record is reset and Error(FileRead)
    // naming it is thrown, for the caller to report.
    void Load(TransmissionSettings& settings) const;
    // Writes every value; a later choice only while it differs from its
    // default (its key is removed otherwise). Throws Error(FileWrite) naming the store when it
    // cannot be written, or is not a regular file (which it never replaces).
    void Save(const TransmissionSettings& settings);

    // Nothing is stored yet, as on a first start; false for a store that
    // cannot be read.
    bool HoldsNothing() const;

    // The file, or the registry key, behind the store.
    QString Location() const;

private:
    bool Usable() const;

    QString location_;
    std::unique_ptr<QSettings> owned_;
    QSettings* settings_ = nullptr; // none when the native store is not a regular file
};

} // namespace zorvik

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A page of the main window. It builds and owns its controls, keeps them to
// itself and offers the few operations the form needs; the controls that
// hold a setting of their own are read into the record and set from it
// here. A new page derives from Page, takes the services it needs from
// PageServices and is added to the form's list of pages (Morse.cpp).

#include "ui/widgets/PageControl.h"

#include <QString>

#include <functional>

namespace zorvik {
class MediaPlayer;
struct TransmissionSettings;
}

namespace zorvik::history {
class HistoryStore;
}

namespace zorvik::ui {

class BandListening;
class FileDialogs;
class FormMessages;
class IndicatorBoard;
class TextFileCommands;

// What the form shares with its pages; every one outlives the pages.
struct PageServices {
    FormMessages& messages;      // a message to the user, a handler's failures
    FileDialogs& dialogs;
    TextFileCommands& textFiles; // open and save a text through the dialogs
    IndicatorBoard& indicators;  // the indicator cells and their arrows
    history::HistoryStore& history;
    // The record as the controls hold it now, read-only.
    std::function<const TransmissionSettings&()> settings;
    MediaPlayer& textPlayer;     // the player of the texts, for a page's own short play
    BandListening& band;         // the band under the texts
};

class Page : public PagePanel {
    Q_OBJECT
public:
    using PagePanel::PagePanel;

    // The settings that this page's controls hold themselves: read before
    // every use of the record, set after loading it.
    virtual void ReadInto(TransmissionSettings& settings) const;
    virtual void Apply(const TransmissionSettings& settings);
    // The page has just been brought to the front.
    virtual void Shown();
};

} // namespace zorvik::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A caption that a screen reader speaks when it changes, as a live region:
// it is an alert to accessibility, and each new text is told as a changed
// name and as the alert shown, which AT-SPI passes on as the events screen
// readers speak (a changed name alone is only read when asked for).

#include <QLabel>

namespace zorvik::ui {

class AnnouncedLabel : public QLabel {
    Q_OBJECT
public:
    explicit AnnouncedLabel(QWidget* parent);

    // Shows the text; a text other than the one shown is announced.
    void Announce(const QString& text);
};

} // namespace zorvik::ui

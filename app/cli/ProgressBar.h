// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-line progress bar on standard error, redrawn in place. It shows only
// where someone watches: on a terminal, and not under --quiet; a log file
// gets no carriage returns.

namespace zorvik::cli {

class ProgressBar {
public:
    // totalSeconds is what the bar counts to (sound time); `wanted` is false
    // under --quiet.
    ProgressBar(double totalSeconds, bool wanted);
    ~ProgressBar() { Finish(); }
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // Redraws the bar when the shown value changes.
    void Show(double fraction);
    // Ends the line, if a bar was drawn on it.
    void Finish();

private:
    double total_;
    bool shown_;
    int shownPercent_ = -1;
};

} // namespace zorvik::cli

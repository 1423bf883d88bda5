#pragma once
// A one-line progress bar on a terminal stream, redrawn in place.

#include <ostream>

namespace zorvik::cli {

class ProgressBar {
public:
    // totalSeconds is what the bar counts to (sound time).
    ProgressBar(std::ostream& out, double totalSeconds) : out_(out), total_(totalSeconds) {}

    // Redraws the bar when the shown value changes.
    void Show(double fraction);
    // Ends the line.
    void Finish();

private:
    std::ostream& out_;
    double total_;
    int shownPercent_ = -1;
};

} // namespace zorvik::cli

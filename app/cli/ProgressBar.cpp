// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

#include <unistd.h>

namespace zorvik::cli {

namespace {

// Draws a bar of kWidth cells on standard error, with the percentage and the time done and in all.
// The constructor decides once whether anything is drawn; Show() then redraws over the same line
// and Finish(), also run by the destructor, ends it. They share shownPercent_, where -1 means that
// no bar is open.
constexpr int kWidth = 30;

std::string Clock(double seconds)
{
    // The fraction of a second is cut off: 125.9 becomes 125 and prints as "2:05".
    const auto whole = static_cast<long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

} // namespace

ProgressBar::ProgressBar(double totalSeconds, bool wanted)
    : total_(totalSeconds), shown_(wanted && isatty(STDERR_FILENO) == 1)
{
}

void ProgressBar::Show(double fraction)
{
    if (!shown_)
        return;
    fraction = std::clamp(fraction, 0.0, 1.0);
    const int percent = static_cast<int>(std::floor(fraction * 100));
    // Progress within the same whole percent draws nothing, so the clock moves in these steps too:
    // 0.501 and 0.509 both give 50.
    if (percent == shownPercent_)
        return;
    shownPercent_ = percent;
    // At 0.5 this is 15 cells of '#' and 15 of '-'. The clamp above keeps both counts from going
    // negative, which std::string would take as a huge length.
    const int filled = static_cast<int>(fraction * kWidth);
    std::cerr << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '-') << "] " << percent << "% "
         << Clock(fraction * total_) << " / " << Clock(total_) << std::flush;
}

void ProgressBar::Finish()
{
    if (shownPercent_ >= 0)
        std::cerr << "\n" << std::flush;
    // Makes a second Finish(), such as the destructor's, do nothing, and lets a later Show() start
    // a new line.
    shownPercent_ = -1;
}

} // namespace zorvik::cli

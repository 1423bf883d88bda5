// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/NumberForm.h"

#include <algorithm>

namespace zorvik::cli {

// Translates between a number as typed and as stored, using one row of limits, its shown offset
// and the meaning of a typed 0. The limit pointer must be set before a method is called. Callers
// check the range and OnStep before Stored, which reports no error itself.
int NumberForm::Lowest() const
{
    const int lowest = limit->lowest + limit->shownOffset;
    return zeroMeans ? std::min(lowest, 0) : lowest;
}

int NumberForm::Highest() const
{
    // For a row of 1 to 9 with zeroMeans 10, the typed range becomes 0 to 10.
    return std::max(limit->highest + limit->shownOffset, zeroMeans);
}

std::size_t NumberForm::Digits() const
{
    return std::to_string(limit->highest).size();
}

bool NumberForm::OnStep(int typed) const
{
    // With lowest 3, step 2 and no offset, 5 leaves 0 and fits, while 6 leaves 1 and does not.
    return (typed - limit->shownOffset - limit->lowest) % limit->step == 0;
}

int NumberForm::Stored(int typed) const
{
    // For a row of 1 to 9 with zeroMeans 10, both 0 and 10 are stored as 0.
    if (zeroMeans && (typed < limit->lowest || typed > limit->highest))
        return 0;
    return typed - limit->shownOffset;
}

std::string NumberForm::Shown(int value) const
{
    std::string text = std::to_string(value + limit->shownOffset);
    // With a highest value of 9999, 42 is shown as "0042".
    if (allDigits && text.size() < Digits())
        text.insert(0, Digits() - text.size(), '0');
    return text;
}

std::string NumberForm::Steps(std::string_view separator, std::string_view lastSeparator) const
{
    std::string text;
    for (int value = limit->lowest; value <= limit->highest; value += limit->step) {
        // The last separator is due when one more step would pass the highest value: in 3 to 9 by
        // 2, at 9, since 11 is beyond.
        if (!text.empty())
            text += value + limit->step > limit->highest ? lastSeparator : separator;
        text += Shown(value);
    }
    return text;
}

std::string NumberForm::Typed() const
{
    if (allDigits)
        return std::string(Digits(), 'N');
    if (limit->step > 1)
        return Steps("|", "|");
    return std::to_string(Lowest()) + "-" + std::to_string(Highest());
}

std::string NumberForm::HelpEnding() const
{
    const std::string zero = zeroMeans ? ", 0 means " + std::to_string(zeroMeans) : "";
    return zero + " (default " + Shown(limit->defaultValue) + ")";
}

} // namespace zorvik::cli

#include "check/ReceptionCheck.h"

#include "common/Cp1251.h"

#include <algorithm>

namespace zorvik {

namespace {

constexpr std::size_t kLineWidth = 30;

// Text ends at its first NUL byte.
std::string_view UpToNul(std::string_view text)
{
    return text.substr(0, std::min(text.find('\0'), text.size()));
}

} // namespace

std::vector<std::string> CheckReception(std::string_view sent, std::string_view received)
{
    std::string sentPadded(UpToNul(sent));
    std::string receivedPadded(UpToNul(received));
    const std::size_t n = std::max(sentPadded.size(), receivedPadded.size());
    sentPadded.resize(n, ' ');
    receivedPadded.resize(n, ' ');

    std::string marks;
    for (std::size_t i = 0; i < n; ++i) {
        const char s = sentPadded[i];
        if (UpperCase1251(s) != UpperCase1251(receivedPadded[i]))
            marks += s;
        else
            marks += s == ' ' ? ' ' : '.';
    }

    std::vector<std::string> lines;
    for (std::size_t start = 0; start < n; start += kLineWidth) {
        lines.push_back(marks.substr(start, kLineWidth));
        lines.push_back(receivedPadded.substr(start, kLineWidth));
    }
    return lines;
}

} // namespace zorvik

// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/AlignedView.h"

#include "check/ReceptionCheck.h"
#include "check/ReceptionScore.h"
#include "check/SymbolAlignment.h"
#include "common/Cp1251.h"
#include "common/PlainText.h"
#include "morse/SymbolTable.h"

#include <algorithm>

namespace zorvik {

namespace {

constexpr std::size_t kLineWidth = 30;
constexpr char kDropMark = '_';
constexpr char kInsertMark = '+';
constexpr char kRightMark = '.';

bool IsSymbol(char c)
{
    return SymbolPattern(c).known != 0;
}

// One of the two texts, read symbol by symbol with the separators before
// each symbol taken apart.
class TextCursor {
public:
    explicit TextCursor(std::string_view text) : text_(CheckedPart(text)) {}

    // The separators up to the next symbol (or the end), one a position.
    std::vector<std::string> TakeSeparators()
    {
        std::vector<std::string> separators;
        while (at_ < text_.size() && !IsSymbol(text_[at_])) {
            const std::size_t length = text_.substr(at_).starts_with(kLineBreak) ? kLineBreak.size() : 1;
            separators.emplace_back(text_.substr(at_, length));
            at_ += length;
        }
        return separators;
    }

    bool SeparatorsAhead() const { return at_ < text_.size() && !IsSymbol(text_[at_]); }

    std::string TakeSymbol() { return std::string(1, text_[at_++]); }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

void AppendSeparators(std::vector<AlignedPosition>& positions, std::vector<std::string> sent,
                      std::vector<std::string> received)
{
    const std::size_t count = std::max(sent.size(), received.size());
    sent.resize(count);
    received.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        positions.push_back({AlignedKind::Separator, std::move(sent[i]), std::move(received[i])});
}

AlignedKind KindOf(EditStep step)
{
    switch (step) {
    case EditStep::Match: return AlignedKind::Right;
    case EditStep::Replace: return AlignedKind::Replaced;
    case EditStep::Drop: return AlignedKind::Dropped;
    case EditStep::Insert: return AlignedKind::Inserted;
    }
    return AlignedKind::Replaced;
}

// A position's character in the received line.
char ReceivedCharacter(const AlignedPosition& position)
{
    if (position.kind == AlignedKind::Dropped)
        return kDropMark;
    if (position.received.empty() || IsBlank(position.received.front()))
        return ' ';
    return position.received.front();
}

char MarkOf(const AlignedPosition& position)
{
    switch (position.kind) {
    case AlignedKind::Right: return kRightMark;
    case AlignedKind::Replaced:
    case AlignedKind::Dropped: return position.sent.front();
    case AlignedKind::Inserted: return kInsertMark;
    case AlignedKind::Separator: return ' ';
    }
    return ' ';
}

} // namespace

std::vector<AlignedPosition> AlignTexts(std::string_view sent, std::string_view received)
{
    const Alignment alignment = AlignSymbols(SendableSymbols(sent), SendableSymbols(received));
    TextCursor a(sent);
    TextCursor b(received);
    std::vector<AlignedPosition> positions;
    for (const EditStep step : alignment.steps) {
        const bool takesSent = step != EditStep::Insert;
        const bool takesReceived = step != EditStep::Drop;
        // The separators of both texts before a symbol stand together: a
        // line break typed where a space was sent is one matching position.
        // Before a symbol of one text only, the other's wait for their own
        // symbol unless this one's have separators to pair them with.
        const bool pair = (takesSent && a.SeparatorsAhead()) || (takesReceived && b.SeparatorsAhead());
        std::vector<std::string> sentSeparators;
        std::vector<std::string> receivedSeparators;
        if (takesSent || pair)
            sentSeparators = a.TakeSeparators();
        if (takesReceived || pair)
            receivedSeparators = b.TakeSeparators();
        AppendSeparators(positions, std::move(sentSeparators), std::move(receivedSeparators));
        AlignedPosition position{KindOf(step), {}, {}};
        if (takesSent)
            position.sent = a.TakeSymbol();
        if (takesReceived)
            position.received = b.TakeSymbol();
        positions.push_back(std::move(position));
    }
    AppendSeparators(positions, a.TakeSeparators(), b.TakeSeparators());
    return positions;
}

std::vector<std::string> AlignedReport(const std::vector<AlignedPosition>& positions)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < positions.size(); start += kLineWidth) {
        std::string marks;
        std::string typed;
        for (std::size_t i = start; i < std::min(start + kLineWidth, positions.size()); ++i) {
            marks += MarkOf(positions[i]);
            typed += ReceivedCharacter(positions[i]);
        }
        lines.push_back(std::move(marks));
        lines.push_back(std::move(typed));
    }
    return lines;
}

} // namespace zorvik

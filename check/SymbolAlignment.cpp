// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/SymbolAlignment.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

namespace zorvik {

namespace {

// The search runs level by level: level d holds, for each diagonal k = j - i
// (i counts sent symbols, j received ones), the furthest i that d edits
// reach, after sliding along every match that follows.
constexpr int kUnreached = std::numeric_limits<int>::min() / 4;

// Every so many levels one is kept; the path back is found by computing
// the levels between two kept ones again, so memory stays small.
constexpr int kCheckpointEvery = 128;

// The pieces of the fallback: each takes at most this many edits within
// this band before the next piece starts from its furthest point.
constexpr int kPieceMargin = 256;
constexpr int kPieceLevels = 256;

enum class Origin : std::uint8_t { Replace, Drop, Insert, Carry };

// One level over the diagonals low .. low + size - 1, with two unreached
// cells at each end so that the next level reads its neighbours unchecked.
struct Level {
    static constexpr int kPad = 2;
    int low = 0;
    int size = 0;
    std::vector<int> reach;

    Level() = default;
    Level(int first, int count)
        : low(first), size(count), reach(static_cast<std::size_t>(count + 2 * kPad), kUnreached)
    {
    }

    int High() const { return low + size - 1; }
    int At(int k) const { return k < low - kPad || k > High() + kPad ? kUnreached : reach[Index(k)]; }
    std::size_t Index(int k) const { return static_cast<std::size_t>(k - low + kPad); }
};

struct Choice {
    int start; // where the slide along the matches begins; negative: unreached
    Origin origin;
};

// The edit that reaches furthest on diagonal k from the previous level's
// points on k, k + 1 and k - 1; on a tie the replacement, then the drop,
// then the insertion. Written without branches: this runs for every cell.
inline Choice Choose(int same, int above, int below, int k, int n, int m)
{
    const int replace = same < n && same + k < m ? same + 1 : kUnreached;
    const int drop = above < n ? above + 1 : kUnreached;
    const int insert = below + k <= m ? below : kUnreached;
    Choice choice{replace, Origin::Replace};
    choice.origin = drop > choice.start ? Origin::Drop : choice.origin;
    choice.start = std::max(choice.start, drop);
    choice.origin = insert > choice.start ? Origin::Insert : choice.origin;
    choice.start = std::max(choice.start, insert);
    // A point at the end of its diagonal stays reached.
    choice.origin = same > choice.start ? Origin::Carry : choice.origin;
    choice.start = std::max(choice.start, same);
    return choice;
}

class DiagonalSearch {
public:
    // Searches the diagonals within margin of those between the two ends,
    // and only where a script of at most mostEdits edits can pass: at level
    // d no further than mostEdits - d from the end's diagonal.
    DiagonalSearch(std::string_view sent, std::string_view received, int margin, int mostEdits)
        : a_(sent), b_(received), n_(static_cast<int>(sent.size())), m_(static_cast<int>(received.size())),
          mostEdits_(mostEdits)
    {
        const long long gap = m_ - n_;
        low_ = static_cast<int>(std::max<long long>(-n_, std::min<long long>(0, gap) - margin));
        high_ = static_cast<int>(std::min<long long>(m_, std::max<long long>(0, gap) + margin));
        current_ = First();
        checkpoints_.push_back(current_);
    }

    // Adds levels until the far end is reached (true) or maxLevel levels
    // are spent (false).
    bool Run(int maxLevel)
    {
        while (!Finished()) {
            if (level_ >= maxLevel)
                return false;
            ++level_;
            current_ = Next(current_, level_);
            if (level_ % kCheckpointEvery == 0)
                checkpoints_.push_back(current_);
        }
        return true;
    }

    int EndDiagonal() const { return m_ - n_; }
    int Edits() const { return level_; }

    // The diagonal whose point at the last level lies furthest along both
    // texts (the nearer one to the end's diagonal on a tie).
    int FurthestDiagonal() const
    {
        int best = EndDiagonal();
        long long bestSum = -1;
        for (int k = current_.low; k <= current_.High(); ++k) {
            const int i = current_.At(k);
            if (i == kUnreached)
                continue;
            const long long sum = 2LL * i + k;
            if (sum > bestSum || (sum == bestSum && std::abs(k - EndDiagonal()) < std::abs(best - EndDiagonal()))) {
                bestSum = sum;
                best = k;
            }
        }
        return best;
    }

    // The steps from the start to the point of diagonal k at the last level.
    std::vector<EditStep> PathTo(int k) const
    {
        std::vector<EditStep> reversed;
        int i = current_.At(k);
        int d = level_;
        while (d > 0) {
            const int base = (d - 1) / kCheckpointEvery * kCheckpointEvery;
            const std::vector<Level> levels = LevelsBetween(base, d);
            for (int e = d; e > base; --e)
                StepBack(levels[static_cast<std::size_t>(e - base - 1)], k, i, reversed);
            d = base;
        }
        reversed.insert(reversed.end(), static_cast<std::size_t>(i), EditStep::Match);
        return {reversed.rbegin(), reversed.rend()};
    }

    int Sent() const { return n_; }
    int Received() const { return m_; }

private:
    bool Finished() const { return current_.At(EndDiagonal()) == n_; }

    // From i on diagonal k along the matches that follow.
    int Slide(int i, int k) const
    {
        while (i < n_ && i + k < m_ && a_[static_cast<std::size_t>(i)] == b_[static_cast<std::size_t>(i + k)])
            ++i;
        return i;
    }

    Level First() const
    {
        Level first(0, 1);
        first.reach[first.Index(0)] = Slide(0, 0);
        return first;
    }

    Level Next(const Level& previous, int level) const
    {
        const long long spare = static_cast<long long>(mostEdits_) - level;
        const int low = static_cast<int>(std::max<long long>({low_, previous.low - 1LL, EndDiagonal() - spare}));
        const int high = static_cast<int>(std::min<long long>({high_, previous.High() + 1LL, EndDiagonal() + spare}));
        Level next(low, std::max(0, high - low + 1));
        const int* before = previous.reach.data() + previous.Index(low); // diagonal k of the previous level
        int* reach = next.reach.data() + next.Index(low);
        // Two passes: the choices without a branch, then the slides, where
        // most cells fail at the first comparison.
        for (int k = low; k <= high; ++k)
            reach[k - low] = Choose(before[k - low], before[k - low + 1], before[k - low - 1], k, n_, m_).start;
        for (int k = low; k <= high; ++k) {
            int& i = reach[k - low];
            if (i >= 0 && i < n_ && i + k < m_ && a_[static_cast<std::size_t>(i)] == b_[static_cast<std::size_t>(i + k)])
                i = Slide(i + 1, k);
            i = i < 0 ? kUnreached : i;
        }
        return next;
    }

    // Levels base..last computed again from the kept level base.
    std::vector<Level> LevelsBetween(int base, int last) const
    {
        std::vector<Level> levels{checkpoints_[static_cast<std::size_t>(base / kCheckpointEvery)]};
        for (int e = base + 1; e <= last; ++e)
            levels.push_back(Next(levels.back(), e));
        return levels;
    }

    // One level back from the point i of diagonal k: the matches slid over,
    // then the edit that reached the slide's start.
    void StepBack(const Level& previous, int& k, int& i, std::vector<EditStep>& reversed) const
    {
        const Choice choice = Choose(previous.At(k), previous.At(k + 1), previous.At(k - 1), k, n_, m_);
        reversed.insert(reversed.end(), static_cast<std::size_t>(i - choice.start), EditStep::Match);
        i = choice.start;
        switch (choice.origin) {
        case Origin::Replace: reversed.push_back(EditStep::Replace); --i; break;
        case Origin::Drop: reversed.push_back(EditStep::Drop); --i; ++k; break;
        case Origin::Insert: reversed.push_back(EditStep::Insert); --k; break;
        case Origin::Carry: break;
        }
    }

    std::string_view a_, b_;
    int n_, m_;
    int mostEdits_;
    int low_ = 0, high_ = 0; // the band of diagonals
    Level current_;
    int level_ = 0;
    std::vector<Level> checkpoints_; // levels 0, kCheckpointEvery, ...
};

void Append(std::vector<EditStep>& steps, std::size_t count, EditStep step)
{
    steps.insert(steps.end(), count, step);
}

// Drops of what is left to send, or insertions of what is left received.
void AppendRest(std::vector<EditStep>& steps, std::string_view sent, std::string_view received)
{
    Append(steps, sent.size(), EditStep::Drop);
    Append(steps, received.size(), EditStep::Insert);
}

// Piece after piece, each the best within its small band, joined at its
// furthest point: a valid script for texts of any likeness.
std::vector<EditStep> AlignInPieces(std::string_view sent, std::string_view received)
{
    std::vector<EditStep> steps;
    while (!sent.empty() && !received.empty()) {
        DiagonalSearch piece(sent, received, kPieceMargin, std::numeric_limits<int>::max());
        if (piece.Run(kPieceLevels)) {
            const std::vector<EditStep> rest = piece.PathTo(piece.EndDiagonal());
            steps.insert(steps.end(), rest.begin(), rest.end());
            return steps;
        }
        const std::vector<EditStep> part = piece.PathTo(piece.FurthestDiagonal());
        std::size_t i = 0, j = 0;
        for (EditStep step : part) {
            i += step != EditStep::Insert;
            j += step != EditStep::Drop;
        }
        steps.insert(steps.end(), part.begin(), part.end());
        sent.remove_prefix(i);
        received.remove_prefix(j);
    }
    AppendRest(steps, sent, received);
    return steps;
}

// The least script if it has at most mostEdits edits.
std::optional<std::vector<EditStep>> ExactWithin(std::string_view sent, std::string_view received, int mostEdits)
{
    DiagonalSearch exact(sent, received, static_cast<int>(std::max(sent.size(), received.size())), mostEdits);
    if (!exact.Run(mostEdits))
        return std::nullopt;
    return exact.PathTo(exact.EndDiagonal());
}

int Cost(const std::vector<EditStep>& steps)
{
    return static_cast<int>(std::count_if(steps.begin(), steps.end(), [](EditStep s) { return s != EditStep::Match; }));
}

} // namespace

Alignment AlignSymbols(std::string_view sent, std::string_view received)
{
    // The pieces give a script fast; the exact search then looks for a
    // shorter one only where one can pass, which is narrow when the pieces
    // have found few errors. Where they have found many (they may miss a
    // long run of drops), the search tries ever wider bounds up to the
    // limit.
    Alignment alignment;
    alignment.steps = AlignInPieces(sent, received);
    alignment.cost = Cost(alignment.steps);
    if (sent.empty() || received.empty())
        return alignment;
    std::optional<std::vector<EditStep>> exact;
    if (alignment.cost <= kMostExactErrors)
        exact = ExactWithin(sent, received, alignment.cost);
    for (int bound = kMostExactErrors / 16; !exact && bound <= kMostExactErrors; bound *= 2)
        exact = ExactWithin(sent, received, bound);
    if (exact) {
        alignment.steps = std::move(*exact);
        alignment.cost = Cost(alignment.steps);
    } else {
        alignment.upperBound = true;
    }
    return alignment;
}

} // namespace zorvik

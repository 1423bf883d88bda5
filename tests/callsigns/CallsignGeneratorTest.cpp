// SPDX-License-Identifier: GPL-3.0-or-later
#include "callsigns/CallsignGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace zorvik {
namespace {

// A call taken apart by the rules the generator promises.
struct ParsedCall {
    std::string visited;  // the prefix in front, without "/"
    // Stays null until one table row matches both prefix and digit; Parse returns a value only
    // once it is set.
    const PrefixCountry* country = nullptr;
    // Equals the index of the home call's digit, because the prefix is all that stands before it:
    // 2 for DL1AB.
    std::size_t prefixLength = 0;
    std::size_t suffixLength = 0;
    std::string behind;   // the portable part after "/", without it
};

// Region, digit and prefix must all fit the same row. A country may hold its prefix in several
// rows with different digits, so a prefix match alone is not enough. The first fitting row in
// table order wins, and the pointer refers into the table itself.
const PrefixCountry* CountryOfPrefix(std::string_view prefix, CallRegion region, char digit)
{
    for (const PrefixCountry& country : PrefixCountries())
        if (country.InRegion(region) && country.digits.find(digit) != std::string::npos &&
            std::find(country.prefixes.begin(), country.prefixes.end(), prefix) != country.prefixes.end())
            return &country;
    return nullptr;
}

// No digit is asked for here, because a visited prefix stands in front without one, like OH in
// OH/DL1AB.
bool IsVisitedPrefix(std::string_view prefix, CallRegion region)
{
    return std::any_of(PrefixCountries().begin(), PrefixCountries().end(), [&](const PrefixCountry& country) {
        return country.InRegion(region) &&
               std::find(country.prefixes.begin(), country.prefixes.end(), prefix) != country.prefixes.end();
    });
}

// Nothing when the call breaks a rule.
std::optional<ParsedCall> Parse(std::string call, CallRegion region)
{
    ParsedCall parsed;
    // The shortest home call has three characters, so its own slash comes at index 3 or later
    // (K1A/P). A slash at index 2 or less therefore has to end a visited prefix, as in OH/DL1AB.
    if (const auto slash = call.find('/'); slash != std::string::npos && slash <= 2) {
        parsed.visited = call.substr(0, slash);
        if (!IsVisitedPrefix(parsed.visited, region))
            return std::nullopt;
        // Leaves a plain home call, DL1AB from OH/DL1AB, so the steps below need not know about
        // the prefix.
        call.erase(0, slash + 1);
    }
    // Searches what the first step left over, so OH/DL1AB/P is caught here with both parts set and
    // refused.
    if (const auto slash = call.find('/'); slash != std::string::npos) {
        parsed.behind = call.substr(slash + 1);
        call.resize(slash);
        if (!parsed.visited.empty())
            return std::nullopt; // one portable part only
    }
    // The home call: one or two characters of prefix, a digit, 1-3 letters.
    const auto lastDigit = call.find_last_of("0123456789");
    // The last digit ends the prefix, so its index is the prefix length and must be 1 or 2.
    // Searching from the end lets a prefix hold a digit itself: in 9A1AB the prefix is 9A and the
    // digit 1.
    if (lastDigit == std::string::npos || lastDigit < 1 || lastDigit > 2)
        return std::nullopt;
    parsed.prefixLength = lastDigit;
    // Cannot wrap below zero, since the digit lies inside the call: DL1AB gives 5 - 2 - 1 = 2.
    parsed.suffixLength = call.size() - lastDigit - 1;
    if (parsed.suffixLength < 1 || parsed.suffixLength > 3 ||
        !std::all_of(call.begin() + static_cast<std::ptrdiff_t>(lastDigit) + 1, call.end(),
                     [](char c) { return c >= 'A' && c <= 'Z'; }))
        return std::nullopt;
    parsed.country = CountryOfPrefix(call.substr(0, lastDigit), region, call[lastDigit]);
    if (!parsed.country)
        return std::nullopt;
    if (!parsed.visited.empty() && std::find(parsed.country->prefixes.begin(), parsed.country->prefixes.end(),
                                             parsed.visited) != parsed.country->prefixes.end())
        return std::nullopt; // a prefix in front is a foreign one
    // A district behind the slash has to differ from the home digit: UA3XY/4 passes, UA3XY/3 does
    // not.
    const bool district = parsed.behind.size() == 1 && parsed.behind[0] >= '0' && parsed.behind[0] <= '9' &&
                          parsed.behind[0] != call[lastDigit];
    if (!parsed.behind.empty() && parsed.behind != "P" && parsed.behind != "M" && parsed.behind != "QRP" &&
        !district)
        return std::nullopt;
    return parsed;
}

struct RegionCase {
    CallRegion region;
    bool portable;
};

// Takes 1000 calls from each of six numbers for every region case, so that no single sequence
// decides the shares, and runs each call through Parse.
TEST(CallsignGenerator, EveryCallFollowsTheStructureWithItsShapesAndPortableShare)
{
    constexpr int kCalls = 6000;
    for (const RegionCase& c : {RegionCase{CallRegion::World, true}, RegionCase{CallRegion::Europe, true},
                                RegionCase{CallRegion::Russia, true}, RegionCase{CallRegion::World, false}}) {
        // Doubling the region leaves the lowest bit for the portable flag, so each pair traces as
        // its own number.
        SCOPED_TRACE(static_cast<int>(c.region) * 2 + c.portable);
        std::map<std::pair<std::size_t, std::size_t>, int> shapes;
        int portable = 0;
        for (int number = 0; number < 6; ++number) {
            // With number from 0 to 5 the third value runs from 7 down to 2, so all four stay
            // single digits.
            const std::array<int, 4> digits{number, 3, 7 - number, 1};
            for (const std::string& call : GenerateCalls(kCalls / 6, digits, {c.region, c.portable})) {
                const auto parsed = Parse(call, c.region);
                ASSERT_TRUE(parsed) << call;
                ++shapes[{parsed->prefixLength, parsed->suffixLength}];
                // Adds one at most per call, as Parse refuses a call with parts on both sides.
                portable += !parsed->visited.empty() || !parsed->behind.empty();
            }
        }
        if (c.portable) {
            // Of 6000 calls, 421 to 779 may be portable, which is a band around one in ten.
            EXPECT_GT(portable, kCalls * 7 / 100);
            EXPECT_LT(portable, kCalls * 13 / 100);
        } else {
            EXPECT_EQ(portable, 0);
        }
        if (c.region == CallRegion::World) {
            // Every shape comes up, each near its weight's share (a country
            // without one-letter series moves its share to the others).
            const int total = std::accumulate(std::begin(kCallShapes), std::end(kCallShapes), 0,
                                              [](int sum, const CallShape& shape) { return sum + shape.weight; });
            for (const CallShape& shape : kCallShapes) {
                // A shape that never came up reads as 0 here and then fails the strict lower
                // bound, even where the expected count is small.
                const int seen = shapes[{shape.prefixLength, shape.suffixLength}];
                const int expected = kCalls * shape.weight / total;
                // The band is wide on purpose of the shifted shares: an expected 600 accepts 201
                // to 1229.
                EXPECT_GT(seen, expected / 3) << shape.prefixLength << "x" << shape.suffixLength;
                EXPECT_LT(seen, expected * 2 + 30) << shape.prefixLength << "x" << shape.suffixLength;
            }
        }
    }
}

TEST(CallsignGenerator, RussianCallsComeFromTheRAndUSeriesWithEveryDistrict)
{
    std::string districts;
    for (const std::string& call : GenerateCalls(2000, {4, 0, 1, 7}, {CallRegion::Russia, false})) {
        EXPECT_TRUE(call[0] == 'R' || (call[0] == 'U' && call[1] >= 'A' && call[1] <= 'I')) << call;
        // The last digit is the home district only because portable parts are switched off; a /4
        // behind the call would be taken instead.
        districts += call[call.find_last_of("0123456789")];
    }
    for (char district : std::string("0123456789"))
        EXPECT_NE(districts.find(district), std::string::npos) << district;
}

TEST(CallsignGenerator, TheLargePopulationsComeUpMostAndRareCountriesSeldom)
{
    std::map<std::string, int> byCountry;
    // Counts by name, so several rows of one country add up.
    for (const std::string& call : GenerateCalls(10000, {0, 0, 0, 1}, {CallRegion::World, false}))
        ++byCountry[Parse(call, CallRegion::World)->country->name];
    EXPECT_GT(byCountry["United States"], byCountry["Germany"]);
    EXPECT_GT(byCountry["Germany"], 10 * byCountry["Iceland"]);
    // Fewer than 20 in 10000 calls is a share below 0.2 percent.
    EXPECT_LT(byCountry["Vatican"], 20);
}

TEST(CallsignGenerator, TheSameNumberGivesTheSameCallsAndAnotherNumberOthers)
{
    const CallOptions options{CallRegion::Europe, true};
    const auto first = GenerateCalls(50, {1, 2, 3, 4}, options);
    EXPECT_EQ(GenerateCalls(50, {1, 2, 3, 4}, options), first);
    // Only the last digit of the number differs, and that has to be enough to change the list.
    EXPECT_NE(GenerateCalls(50, {1, 2, 3, 5}, options), first);
    // A longer list begins with the shorter one.
    const auto longer = GenerateCalls(80, {1, 2, 3, 4}, options);
    // Compares the 50 calls of the shorter list; the longer one has 80, so the comparison stays
    // inside it.
    EXPECT_TRUE(std::equal(first.begin(), first.end(), longer.begin()));
    // Another stream of the same number is another sequence.
    SequenceDraw other({1, 2, 3, 4}, 1);
    CallsignGenerator generator(options, other);
    // Two calls are joined so that one chance match does not fail the test.
    EXPECT_NE(generator.Next() + generator.Next(), first[0] + first[1]);
}

// A draw that gives what a test says.
class FixedDraw final : public CallDraw {
public:
    explicit FixedDraw(std::vector<int> values) : values_(std::move(values)) {}
    // Values come out in the given order. One draw too many makes at() throw std::out_of_range,
    // and a value outside the asked range is recorded as a failure.
    int Below(int count) override
    {
        const int value = values_.at(next_++);
        EXPECT_LT(value, count);
        return value;
    }

private:
    std::vector<int> values_;
    std::size_t next_ = 0;
};

TEST(CallDraw, PickWeightedGivesEachIndexItsWeightsShare)
{
    struct Case {
        int drawn;
        int index;
    };
    // The weights add up to 6: draws 0 and 1 fall to index 0, 2 to 4 to index 2, and 5 to index 3.
    // Index 1 weighs nothing and is passed over.
    const int weights[] = {2, 0, 3, 1};
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 2}, Case{4, 2}, Case{5, 3}}) {
        FixedDraw draw({c.drawn});
        EXPECT_EQ(PickWeighted(draw, weights), c.index) << c.drawn;
    }
    // Holds no values, so a draw would throw std::out_of_range; the expected exception shows that
    // zero weights are refused before drawing.
    FixedDraw draw({});
    EXPECT_THROW(PickWeighted(draw, std::vector<int>{0, 0}), std::invalid_argument);
}

TEST(CallDraw, SequenceDrawCoversItsRangeEvenly)
{
    SequenceDraw draw({9, 8, 7, 6});
    int counts[7] = {};
    for (int i = 0; i < 7000; ++i)
        ++counts[draw.Below(7)];
    for (int count : counts) {
        // Each of the seven values is due 1000 times in 7000 draws; 851 to 1149 is accepted.
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

TEST(PrefixTable, TheTableKeepsTheRadioRegulationsRules)
{
    std::map<std::string, std::string> owner;
    for (const PrefixCountry& country : PrefixCountries()) {
        EXPECT_GT(country.weight, 0);
        EXPECT_FALSE(country.digits.empty()) << country.name;
        for (const std::string& prefix : country.prefixes) {
            if (prefix.size() == 1) {
                EXPECT_TRUE(IsOneLetterSeries(prefix[0])) << prefix;
            }
            // emplace leaves an earlier entry alone and returns it, so a repeated prefix passes
            // only when both rows name the same country.
            const auto [known, added] = owner.emplace(prefix, country.name);
            EXPECT_TRUE(added || known->second == country.name) << prefix << " in " << country.name << " and "
                                                                << known->second;
        }
    }
    // A missing prefix would read as an empty name and fail the comparison.
    EXPECT_EQ(owner["UA"], "Russia");
    EXPECT_EQ(owner["DL"], "Germany");
    EXPECT_EQ(owner["OH"], "Finland");
}

TEST(PrefixTable, ABrokenLineIsNamed)
{
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"10 eu 0123 DA-DR\n", "line 1: needs"},
        {"# comment\nx eu 0123 DA Germany\n", "line 2: bad weight"},
        {"10 as 0123 DA Germany\n", "unknown area as"},
        {"10 eu 01x3 DA Germany\n", "bad digits"},
        {"10 eu 0123 DR-DA Germany\n", "bad range DR-DA"},
        {"10 eu 0123 D Germany\n", "bad prefix D"},
        {"10 eu 0123 12 Nowhere\n", "bad prefix 12"},
        {"# only a comment\n", "no country"},
    };
    for (const Case& c : cases) {
        try {
            ParsePrefixTable(c.text);
            // Reached only when the broken text was accepted.
            ADD_FAILURE() << c.text;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
    const auto parsed = ParsePrefixTable("5 eu,ru 17 R,UA-UC Russia\n");
    ASSERT_EQ(parsed.size(), 1u);
    // A range includes both its ends, so UA-UC gives three prefixes after the single R.
    EXPECT_EQ(parsed[0].prefixes, (std::vector<std::string>{"R", "UA", "UB", "UC"}));
    EXPECT_TRUE(parsed[0].europe && parsed[0].russia);
    // Digits are a set of characters, here 1 and 7, not the number seventeen.
    EXPECT_EQ(parsed[0].digits, "17");
}

} // namespace
} // namespace zorvik

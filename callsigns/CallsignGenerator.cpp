// SPDX-License-Identifier: GPL-3.0-or-later
#include "callsigns/CallsignGenerator.h"

#include <algorithm>

namespace zorvik {

namespace {

// Composes random callsigns from the prefix table, taking every choice from one CallDraw. The
// constructor keeps the countries of the chosen region and their weights in two vectors that share
// an index. Next draws a country, has HomeCall build the call and now and then passes it on to
// WithPortablePart. The order and number of draws fix the result, so adding or moving a draw
// changes the calls a text number gives.
char DrawLetter(CallDraw& draw)
{
    return static_cast<char>('A' + draw.Below(26));
}

std::vector<std::string> PrefixesOfLength(const PrefixCountry& country, std::size_t length)
{
    std::vector<std::string> prefixes;
    std::copy_if(country.prefixes.begin(), country.prefixes.end(), std::back_inserter(prefixes),
                 [&](const std::string& prefix) { return prefix.size() == length; });
    return prefixes;
}

} // namespace

CallsignGenerator::CallsignGenerator(CallOptions options, CallDraw& draw) : options_(options), draw_(draw)
{
    for (const PrefixCountry& country : PrefixCountries())
        if (country.InRegion(options.region)) {
            // Only the address is kept, so the table's entries must stay in place as long as the
            // generator lives.
            countries_.push_back(&country);
            weights_.push_back(country.weight);
        }
}

const PrefixCountry& CallsignGenerator::DrawCountry()
{
    // With no country in the region the weights are empty and PickWeighted throws
    // std::invalid_argument.
    return *countries_[static_cast<std::size_t>(PickWeighted(draw_, weights_))];
}

std::string CallsignGenerator::HomeCall(const PrefixCountry& country)
{
    // Only the shapes whose prefix length the country's series offer.
    std::vector<int> shapeWeights;
    // A shape that does not fit gets weight 0 instead of being left out, which keeps the indexes
    // in step with kCallShapes. A country with two-character prefixes only gets 0, 0, 0, 4, 24,
    // 30.
    for (const CallShape& shape : kCallShapes)
        shapeWeights.push_back(PrefixesOfLength(country, static_cast<std::size_t>(shape.prefixLength)).empty()
                                   ? 0
                                   : shape.weight);
    const CallShape& shape = kCallShapes[PickWeighted(draw_, shapeWeights)];
    // DrawOne returns a reference into a temporary vector, so the prefix has to be copied within
    // this statement.
    std::string call = DrawOne(draw_, PrefixesOfLength(country, static_cast<std::size_t>(shape.prefixLength)));
    call += country.digits[static_cast<std::size_t>(draw_.Below(static_cast<int>(country.digits.size())))];
    for (int i = 0; i < shape.suffixLength; ++i)
        call += DrawLetter(draw_);
    return call;
}

std::string CallsignGenerator::WithPortablePart(const PrefixCountry& home, std::string call)
{
    std::vector<int> kindWeights;
    std::vector<const PrefixCountry*> abroad;
    std::vector<int> abroadWeights;
    for (std::size_t i = 0; i < countries_.size(); ++i)
        if (countries_[i]->name != home.name) {
            abroad.push_back(countries_[i]);
            abroadWeights.push_back(weights_[i]);
        }
    // Without another country to visit, this kind must weigh 0, or the later pick from empty
    // abroadWeights would throw.
    for (const PortableWeight& kind : kPortableWeights)
        kindWeights.push_back(kind.kind == PortableKind::ForeignPrefix && abroad.empty() ? 0 : kind.weight);
    switch (kPortableWeights[PickWeighted(draw_, kindWeights)].kind) {
    case PortableKind::Portable:
        return call + "/P";
    case PortableKind::Mobile:
        return call + "/M";
    case PortableKind::LowPower:
        return call + "/QRP";
    case PortableKind::District: {
        // Any digit but the home call's own, its last (the suffix has letters only).
        const char own = *std::find_if(call.rbegin(), call.rend(), [](char c) { return c >= '0' && c <= '9'; });
        const int drawn = draw_.Below(9);
        // The step added is 1 to 9, never 0 or 10, so the own digit cannot come back: from 3,
        // drawn 0 gives 4 and drawn 8 gives 12 % 10 = 2.
        const char digit = static_cast<char>('0' + (own - '0' + 1 + drawn) % 10);
        return call + "/" + digit;
    }
    case PortableKind::ForeignPrefix: {
        const PrefixCountry& visited = *abroad[static_cast<std::size_t>(PickWeighted(draw_, abroadWeights))];
        return DrawOne(draw_, visited.prefixes) + "/" + call;
    }
    }
    return call;
}

std::string CallsignGenerator::Next()
{
    const PrefixCountry& country = DrawCountry();
    std::string call = HomeCall(country);
    // With portable parts switched off the draw is skipped too, so the same text number runs
    // through a different series of calls.
    if (options_.portable && draw_.Below(kPortableOneIn) == 0)
        call = WithPortablePart(country, std::move(call));
    return call;
}

std::vector<std::string> GenerateCalls(int count, const std::array<int, 4>& digits, CallOptions options)
{
    SequenceDraw draw(digits);
    CallsignGenerator generator(options, draw);
    std::vector<std::string> calls;
    for (int i = 0; i < count; ++i)
        calls.push_back(generator.Next());
    return calls;
}

} // namespace zorvik

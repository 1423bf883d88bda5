// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Realistic amateur callsigns: a country drawn by its weight in the prefix
// table, a shape (prefix length × suffix length) by the weights below, a
// prefix of the country's series, one of its call-area digits and a suffix
// of letters; about one call in ten carries a portable part.

#include "callsigns/CallDraw.h"
#include "callsigns/PrefixTable.h"

#include <array>
#include <string>
#include <vector>

namespace zorvik {

struct CallShape {
    int prefixLength; // 1 or 2
    int suffixLength; // 1 to 3
    int weight;
};

// Two-letter suffixes and three-letter ones dominate what is heard; the
// short 1×1 and 2×1 calls are the rare special and contest calls.
inline constexpr CallShape kCallShapes[] = {
    {1, 1, 2}, {1, 2, 16}, {1, 3, 24}, {2, 1, 4}, {2, 2, 24}, {2, 3, 30},
};

// One call in this many has a portable part.
inline constexpr int kPortableOneIn = 10;

enum class PortableKind {
    Portable,      // /P
    Mobile,        // /M
    LowPower,      // /QRP
    District,      // /3: another call area of the home country
    ForeignPrefix, // OH/: an operator visiting another country
};

struct PortableWeight {
    PortableKind kind;
    int weight;
};

inline constexpr PortableWeight kPortableWeights[] = {
    {PortableKind::Portable, 35}, {PortableKind::Mobile, 15},        {PortableKind::LowPower, 10},
    {PortableKind::District, 15}, {PortableKind::ForeignPrefix, 25},
};

struct CallOptions {
    CallRegion region = CallRegion::World;
    bool portable = true;

    friend bool operator==(const CallOptions&, const CallOptions&) = default;
};

class CallsignGenerator {
public:
    // Draws from `draw`, which must outlive the generator.
    CallsignGenerator(CallOptions options, CallDraw& draw);

    std::string Next(); // ASCII, a valid Windows-1251 text

private:
    const PrefixCountry& DrawCountry();
    std::string HomeCall(const PrefixCountry& country);
    std::string WithPortablePart(const PrefixCountry& home, std::string call);

    CallOptions options_;
    CallDraw& draw_;
    std::vector<const PrefixCountry*> countries_;
    std::vector<int> weights_;
};

// The first `count` calls of the text number `digits` (the sequence of
// stream 0), as `zorvik-cli calls generate` prints them.
std::vector<std::string> GenerateCalls(int count, const std::array<int, 4>& digits, CallOptions options);

} // namespace zorvik

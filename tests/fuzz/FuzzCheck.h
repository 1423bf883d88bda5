// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A broken invariant inside a fuzz target: print what broke and abort, so
// that libFuzzer keeps the input and the replay test fails.

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

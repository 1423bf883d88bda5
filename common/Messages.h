// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user-facing texts of core failures, in both of the program's languages:
// English for the command line, Russian for the window. Both are UTF-8.

#include "common/Error.h"

#include <string>

namespace zorvik {

std::string EnglishMessage(ErrorKind kind, const std::string& path, const std::string& detail);
std::string RussianMessage(ErrorKind kind, const std::string& path, const std::string& detail);

inline std::string EnglishMessage(const Error& error)
{
    return EnglishMessage(error.kind(), error.path(), error.detail());
}
inline std::string RussianMessage(const Error& error)
{
    return RussianMessage(error.kind(), error.path(), error.detail());
}

} // namespace zorvik

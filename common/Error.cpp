// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Error.h"

#include "common/Messages.h"

namespace zorvik {

// The base is initialised first, so EnglishMessage reads path and detail before they are moved
// from.
Error::Error(ErrorKind kind, std::string path, std::string detail)
    : std::runtime_error(EnglishMessage(kind, path, detail)), kind_(kind), path_(std::move(path)),
      detail_(std::move(detail))
{
}

} // namespace zorvik

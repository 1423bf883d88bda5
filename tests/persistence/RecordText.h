// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transmission settings as readable lines, so that a record loaded in
// another process can be compared with the one saved here, and a record
// with every field away from its default.

#include "settings/TransmissionSettings.h"

#include <string>

namespace zorvik::test {

// One "field=value" line per field, texts in UTF-8.
std::string RecordText(const TransmissionSettings& settings);

// Every field changed: custom header and ending, a Cyrillic selection,
// noise paths with spaces and Cyrillic.
TransmissionSettings ChangedRecord();

} // namespace zorvik::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history as the commands use it: the file of --db or the user's own,
// its failures and notices on standard error.

#include "app/cli/CliOptions.h"
#include "history/HistoryStore.h"

#include <functional>
#include <ostream>

namespace zorvik::cli {

// Throws UsageError for an empty --db; commands call it before their work.
void CheckHistoryOption(const CliOptions& options);

// Runs `use` on the history of the options, opened for reading only or for
// writing. A failure is written to `errors` and gives false; a notice (a
// damaged file moved aside) is written too.
bool UseHistory(const CliOptions& options, history::HistoryStore::Use access, std::ostream& errors,
                const std::function<void(history::HistoryStore&)>& use);

} // namespace zorvik::cli

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/HistoryAccess.h"

#include "app/cli/UsageError.h"

#include <QCoreApplication>

namespace zorvik::cli {

namespace {

// Qt SQL loads its database drivers through the application object.
void EnsureApplication()
{
    // Qt allows only one application object at a time, so one that exists already is used.
    if (QCoreApplication::instance())
        return;
    // QCoreApplication keeps referring to argc and argv for as long as it lives, so they are
    // static like the application itself.
    static int argc = 1;
    static char name[] = "zorvik-cli";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

void Tell(std::ostream& errors, const Error& message)
{
    errors << "zorvik-cli: " << message.what() << "\n";
}

} // namespace

void CheckHistoryOption(const CliOptions& options)
{
    const auto file = options.Value("db");
    // Leaving --db out is fine and means the default file; only an empty value is refused.
    if (file && file->empty())
        throw UsageError("the history file is missing: give --db FILE");
}

bool UseHistory(const CliOptions& options, history::HistoryStore::Use access, std::ostream& errors,
                const std::function<void(history::HistoryStore&)>& use)
{
    CheckHistoryOption(options);
    const auto file = options.Value("db");
    // Must come before the store is made, since the database drivers need the application.
    EnsureApplication();
    history::HistoryStore store(file ? QString::fromStdString(*file) : history::HistoryStore::DefaultPath(),
                                history::HistoryStore::kDefaultWaitMilliseconds, access);
    try {
        // Only Error becomes a message and false; other exceptions pass on to the caller.
        use(store);
    } catch (const Error& error) {
        Tell(errors, error);
        return false;
    }
    // A notice is no failure: it is printed and the result stays true.
    if (const auto notice = store.TakeNotice())
        Tell(errors, *notice);
    return true;
}

} // namespace zorvik::cli

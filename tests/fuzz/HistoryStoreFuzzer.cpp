// SPDX-License-Identifier: GPL-3.0-or-later
// The history on arbitrary files: reading and writing end with a result or
// one of the program's errors, never a crash; a file the store refuses as
// not its own is left byte for byte as it was; a check the store says it
// recorded is there to be read back.

#include "FuzzCheck.h"
#include "FuzzScratch.h"

#include "common/Error.h"
#include "history/HistoryStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file of the history and those the store may put beside it.
void RemoveHistoryFiles(const fs::path& history)
{
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(history.parent_path(), ignored))
        if (entry.path().filename().string().starts_with(history.filename().string()))
            fs::remove_all(entry.path(), ignored);
}

zorvik::history::CheckRecord ACheck()
{
    zorvik::history::CheckRecord record;
    record.time = QDateTime::currentDateTimeUtc();
    record.sent = QStringLiteral("PARIS");
    record.received = QStringLiteral("PARIS");
    return record;
}

void ReadAll(zorvik::history::HistoryStore& store)
{
    store.CheckCount();
    store.Checks();
    store.Progress({}, 2);
    store.WeakestSymbols(QDateTime::currentDateTimeUtc().addDays(-30), 1, 8);
    store.Competitions();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Qt SQL finds its SQLite driver through the application object.
    static int argc = 1;
    static char name[] = "fuzz_history_store";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static const fs::path history = zorvik::fuzz::ScratchFile("history.sqlite");
    const QString path = QString::fromStdString(history.string());
    RemoveHistoryFiles(history);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(history, std::ios::binary | std::ios::trunc) << bytes;

    using Store = zorvik::history::HistoryStore;
    try {
        Store reader(path, 0, Store::Use::Reading);
        ReadAll(reader);
    } catch (const zorvik::Error&) {
    }
    FUZZ_CHECK(Contents(history) == bytes); // a listing changes nothing

    bool recorded = false;
    try {
        Store writer(path, 0);
        writer.AddCheck(ACheck());
        recorded = true;
        ReadAll(writer);
    } catch (const zorvik::Error& error) {
        if (error.kind() == zorvik::ErrorKind::HistoryNotOurs || error.kind() == zorvik::ErrorKind::HistoryTooNew)
            FUZZ_CHECK(Contents(history) == bytes);
    }
    if (recorded) {
        try {
            Store reader(path, 0, Store::Use::Reading);
            FUZZ_CHECK(reader.CheckCount() >= 1);
        } catch (const zorvik::Error&) {
            FUZZ_CHECK(false && "a recorded history does not read back");
        }
    }
    RemoveHistoryFiles(history);
    return 0;
}

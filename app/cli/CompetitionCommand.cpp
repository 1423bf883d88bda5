// zorvik-cli competition: the texts of a whole competition, in the order
// they sound, its protocol as the window saves it, and with -o the whole
// competition as one audio file.

#include "app/cli/CliOptions.h"
#include "app/cli/CompetitionExport.h"
#include "app/cli/CompetitionRecorder.h"
#include "app/cli/StopSignals.h"
#include "app/cli/UsageError.h"
#include "common/AtomicFile.h"

#include <clocale>
#include <ctime>
#include <ostream>

namespace zorvik::cli {

namespace {

// Today in the short date format of the user's locale (UTF-8).
std::string Today()
{
    std::setlocale(LC_TIME, "");
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    char date[64];
    const std::size_t length = local ? std::strftime(date, sizeof date, "%x", local) : 0;
    return std::string(date, length);
}

} // namespace

int RunCompetition(const CliOptions& options, std::ostream& out)
{
    const auto protocolPath = options.Value("protocol");
    if (protocolPath && protocolPath->empty())
        throw UsageError("the protocol file is missing: give --protocol FILE");
    const std::string date = ArgumentToCp1251(options.Value("date").value_or(Today()));

    CompetitionRecorder recorder(options.Settings(), date);
    recorder.RunWhole();

    if (options.Has("output")) {
        const std::string output = options.OutputPath();
        const StopSignals stopSignals;
        ExportCompetition(recorder.Texts(), options.Settings(), std::u8string(output.begin(), output.end()),
                          &StopSignals::ThrowIfCaughtAt);
    }
    if (protocolPath)
        WriteFileAtomically(std::u8string(protocolPath->begin(), protocolPath->end()), recorder.Protocol());
    for (const RecordedText& text : recorder.Texts())
        out << options.Encoded(text.text) << '\n';
    return 0;
}

} // namespace zorvik::cli

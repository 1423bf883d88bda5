// zorvik-cli check: the reception report of two text files.

#include "app/cli/CliOptions.h"
#include "app/cli/UsageError.h"
#include "check/ReceptionCheck.h"
#include "common/TextFile.h"

#include <ostream>

namespace zorvik::cli {

int RunCheck(const CliOptions& options, std::ostream& out)
{
    const auto& files = options.Positionals();
    if (files.size() != 2)
        throw UsageError("check needs two files: SENT_FILE RECEIVED_FILE");
    const std::string sent = ReadTextFile(files[0], TextFileKinds::PipesAndDevices);
    const std::string received = ReadTextFile(files[1], TextFileKinds::PipesAndDevices);
    for (const std::string& line : CheckReception(sent, received))
        out << options.Encoded(line) << '\n';
    return 0;
}

} // namespace zorvik::cli

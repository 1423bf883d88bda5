// zorvik-cli check: the reception report of two text files.

#include "app/cli/CliOptions.h"
#include "app/cli/StandardStreams.h"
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
    if (files[0] == "-" && files[1] == "-")
        throw UsageError("only one of the two files can be standard input (-)");
    const std::string sent = ReadTextFileOrInput(files[0]);
    const std::string received = ReadTextFileOrInput(files[1]);
    for (const std::string& line : CheckReception(sent, received))
        out << options.Encoded(line) << '\n';
    return 0;
}

} // namespace zorvik::cli

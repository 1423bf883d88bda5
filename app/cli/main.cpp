// SPDX-License-Identifier: GPL-3.0-or-later
// zorvik-cli: generating, rendering and checking Morse code texts from the
// command line. Exit codes: 0 success, 1 failure, 2 bad usage, 128 + the
// signal's number when a stop signal or a closed pipe ended the work.

#include "app/cli/CliOptions.h"
#include "app/cli/CommandTable.h"
#include "app/cli/StandardStreams.h"
#include "app/cli/Status.h"
#include "app/cli/StopSignals.h"
#include "app/cli/UsageError.h"
#include "common/Error.h"
#include "common/Messages.h"

#include <cerrno>
#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace zorvik;
using namespace zorvik::cli;

// Turns the command line into one command run, and its outcome into an exit code. Run() answers
// help and version itself, otherwise finds the command in the table, parses its options and calls
// its function. main() turns the exceptions that leave Run() into messages and codes, then checks
// that standard output took everything. Results go to standard output and messages to standard
// error.
constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kBadUsage = 2;
// SIGPIPE is 13 on Linux, which makes this 141.
constexpr int kOutputClosed = 128 + SIGPIPE; // as a shell reports a program ended by SIGPIPE

void PrintHelp(std::ostream& out)
{
    out << "Usage: zorvik-cli COMMAND [options]\n"
           "Generates, renders and checks Morse code training texts.\n\n"
           "Commands:\n";
    // The list comes from the same table that FindCommand() serves, so the two need no separate
    // upkeep.
    for (const Command& command : Commands())
        out << "  " << command.name << " " << command.arguments << "\n      " << command.summary << "\n";
    out << "\nzorvik-cli COMMAND --help lists the options of a command.\n"
           "  --help      show this help\n"
           "  --version   show the version\n";
}

void PrintCommandHelp(const Command& command, std::ostream& out)
{
    out << "Usage: zorvik-cli " << command.name << " " << command.arguments << "\n"
        << command.summary << "\n";
    // optionGroups is a set of bits; this paragraph appears only for commands with the kGivenText
    // bit.
    if (command.optionGroups & kGivenText)
        out << "\nTEXT is one or more words, joined with spaces; a lone - reads the text from standard\n"
               "input. Texts may be UTF-8 or Windows-1251: what is not valid UTF-8 is read as\n"
               "Windows-1251. After a lone -- every word is text.\n";
    const std::string options = CliOptions::Help(command.optionGroups);
    if (!options.empty())
        out << "\nOptions:\n" << options;
}

int Run(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        throw UsageError("no command given");
    const std::string& name = arguments.front();
    if (name == "--help" || name == "-h" || name == "help") {
        PrintHelp(std::cout);
        return kSuccess;
    }
    if (name == "--version") {
        std::cout << "zorvik-cli " << ZORVIK_VERSION << "\n";
        return kSuccess;
    }
    const Command* command = FindCommand(name);
    if (!command)
        throw UsageError("unknown command '" + name + "'");
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    // Asked before the CliOptions object is built, so a request for help never reaches the parsing
    // below.
    if (CliOptions::AsksForHelp(rest, command->optionGroups)) {
        PrintCommandHelp(*command, std::cout);
        return kSuccess;
    }
    const CliOptions options(rest, command->optionGroups, command->maxPositionals);
    // Stopped is caught here because the status line needs the parsed options to respect --quiet.
    // In main() it would fall to the std::exception handler and give 1 instead of, for SIGINT (2),
    // 130.
    try {
        return command->run(options, std::cout);
    } catch (const Stopped& stopped) {
        StatusOut(options) << "Stopped.\n";
        return 128 + stopped.Signal();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before any output. From here std::cout has a buffer of its own, so direct writes
    // to the descriptor must flush it first, as WriteStandardOutput() does.
    std::ios::sync_with_stdio(false);
    // A reader that goes away shows as a failed write, so that the work
    // ends through its clean-up rather than at once.
    std::signal(SIGPIPE, SIG_IGN);
    int exitCode;
    // The order of the handlers matters: OutputClosed and UsageError are also std::exception, so
    // that handler has to stay last or it would take them and return 1.
    try {
        exitCode = Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const OutputClosed&) {
        // Ends without a message, since a reader that closes the pipe early is not a failure of
        // the work.
        return kOutputClosed;
    } catch (const UsageError& error) {
        std::cerr << "zorvik-cli: " << error.what() << "\nTry 'zorvik-cli --help' for more information.\n";
        return kBadUsage;
    } catch (const Error& error) {
        std::cerr << "zorvik-cli: " << EnglishMessage(error) << "\n";
        return kFailure;
    } catch (const std::exception& error) {
        std::cerr << "zorvik-cli: " << error.what() << "\n";
        return kFailure;
    }
    // Flushed here, while a failure can still change the exit code; the flush at program exit
    // would come too late for that.
    std::cout.flush();
    // errno is read straight after the flush; a call placed in between could overwrite it and hide
    // the closed pipe.
    if (!std::cout && errno == EPIPE)
        return kOutputClosed;
    if (!std::cout) {
        std::cerr << "zorvik-cli: cannot write to standard output.\n";
        return kFailure;
    }
    // The command's own code counts only once its output has been written out.
    return exitCode;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the sound commands share with render: the render parameters of the
// command line, and the text rendered into a temporary MIDI file that lives
// as long as the command.

#include "app/cli/CliOptions.h"
#include "common/PrivateFolder.h"
#include "morse/MidiWriter.h"

#include <filesystem>

namespace zorvik::cli {

// The text (given or automatic) with the speed, tone, channel, program,
// pause factor and framing of the options, to be written to path, brought
// into range as every transmission is.
RenderParameters RenderParametersFor(const CliOptions& options, const std::filesystem::path& path);

// The --driver of the options (auto when not given); throws UsageError for
// a driver that does not exist.
std::string SoundDriver(const CliOptions& options);

class TemporaryMidi {
public:
    // Writes the text of the options into a private folder of its own;
    // throws Error.
    explicit TemporaryMidi(const CliOptions& options);

    const std::filesystem::path& Path() const { return path_; }
    const RenderParameters& Parameters() const { return parameters_; }

private:
    PrivateFolder folder_; // removed with the file when the command ends
    std::filesystem::path path_;
    RenderParameters parameters_;
};

} // namespace zorvik::cli

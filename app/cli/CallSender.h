// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound of `calls ladder`: one call at a time through the sound device,
// each waited for until it has been heard, with the noise of --noise looping
// under all of them. With --driver null nothing is sent and nothing waited
// for, so that a script can type the calls as fast as it likes.

#include "app/cli/CliOptions.h"
#include "app/cli/SoundStage.h"
#include "common/PrivateFolder.h"

#include <QCoreApplication>

#include <memory>
#include <string>

namespace zorvik {
class AudioEngine;
class MediaPlayerText;
class MediaPlayerNoise;
} // namespace zorvik

namespace zorvik::cli {

class CallSender : public CallSending {
public:
    explicit CallSender(const CliOptions& options); // throws Error, UsageError
    ~CallSender() override;
    CallSender(const CallSender&) = delete;
    CallSender& operator=(const CallSender&) = delete;

    // Sends the call (Windows-1251) with no header and no ending at `speed`
    // characters per minute and returns once it has been heard; throws Error
    // when the sound is lost and Stopped when a stop signal came.
    void Send(const std::string& call, int speed) override;

private:
    const CliOptions& options_;
    int argc_ = 1;
    char name_[11] = "zorvik-cli";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> application_;
    std::unique_ptr<AudioEngine> engine_;
    std::unique_ptr<MediaPlayerText> text_;
    std::unique_ptr<MediaPlayerNoise> noise_;
    PrivateFolder folder_;
};

} // namespace zorvik::cli

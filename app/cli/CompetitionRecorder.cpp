// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/CompetitionRecorder.h"

namespace zorvik::cli {

CompetitionRecorder::CompetitionRecorder(TransmissionSettings settings, std::string date)
    : settings_(std::move(settings)), date_(std::move(date))
{
}

void CompetitionRecorder::RunWhole()
{
    controller_.Run();
    // Between texts the controller waits for its timer; when it waits for
    // neither a text nor the timer it is done.
    while (controller_.IsRunning()) {
        if (playing_) {
            playing_ = false;
            controller_.TextEnded(texts_.size());
        } else if (timer_) {
            ++ticksSinceLastText_;
            controller_.Tick();
        } else {
            break;
        }
    }
}

PlayNumber CompetitionRecorder::PlayCurrentText(int speed)
{
    texts_.push_back({currentText_, speed, ticksSinceLastText_});
    ticksSinceLastText_ = 0;
    playing_ = true;
    return texts_.size();
}

} // namespace zorvik::cli

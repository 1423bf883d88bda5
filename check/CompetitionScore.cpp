// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/CompetitionScore.h"

#include "common/PlainText.h"

#include <algorithm>

namespace zorvik {

// Cuts the received text into paragraphs and scores each sounded text against the paragraph with
// the same index. The pairing goes by position alone, and paragraphs beyond the last text are
// ignored.
std::vector<std::string> Paragraphs(std::string_view text)
{
    std::vector<std::string> paragraphs;
    bool open = false;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        const std::string_view line = text.substr(0, end);
        std::size_t next = end;
        // CR LF is skipped as one break; taken as two, it would put an empty line after each line.
        if (next < text.size())
            next += text.substr(next).starts_with(kLineBreak) ? kLineBreak.size() : 1;
        text.remove_prefix(next);
        if (IsBlank(line)) {
            open = false;
            continue;
        }
        if (open)
            paragraphs.back() += kLineBreak;
        else
            paragraphs.emplace_back();
        paragraphs.back() += line;
        open = true;
    }
    return paragraphs;
}

CompetitionScore ScoreCompetition(const std::vector<SoundedText>& texts, std::string_view received)
{
    const std::vector<std::string> paragraphs = Paragraphs(received);
    CompetitionScore result;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        StepScore step;
        step.speed = texts[i].speed;
        step.training = texts[i].training;
        step.received = i < paragraphs.size();
        step.score = ScoreReception(texts[i].text, step.received ? paragraphs[i] : std::string());
        // A text without a paragraph is scored against nothing, so all its symbols count as
        // dropped. Testing step.received as well keeps a text of five symbols or fewer from
        // passing unanswered.
        step.passed = step.received && step.score.errors <= kMostErrorsToPass;
        if (step.passed && !step.training)
            result.highestPassed = std::max(result.highestPassed.value_or(step.speed), step.speed);
        result.steps.push_back(std::move(step));
    }
    return result;
}

} // namespace zorvik

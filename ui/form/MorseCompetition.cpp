// SPDX-License-Identifier: GPL-3.0-or-later
// The competition page's handlers: they pass each event to the controller,
// which drives the window through CompetitionWiring.
#include "ui/form/Morse.h"

#include "ui/form/CompetitionWiring.h"
#include "ui/form/CoreText.h"
#include "ui/pages/CompetitionPage.h"
#include "ui/pages/ReceptionPage.h"
#include "ui/pages/TextPage.h"

bool TMainForm::CompRunning() const
{
    return competition_ && competition_->Controller().IsRunning();
}

void TMainForm::CompRunClick()
{
    competitionTexts_.clear();
    Guarded([this] { competition_->Controller().Run(); });
}

void TMainForm::CompStopClick()
{
    Guarded([this] { competition_->Controller().Stop(); });
}

void TMainForm::CompTimerTimer()
{
    Guarded([this] { competition_->Controller().Tick(); });
}

void TMainForm::CompetitionTextEnded(zorvik::PlayNumber play)
{
    Guarded([this, play] { competition_->Controller().TextEnded(play); });
}

void TMainForm::ShowCompetitionText(const std::string& text)
{
    text_->SetText(zorvik::ui::FromCore(text));
    ShowNormalisedSelection();
}

zorvik::ui::PageChange TMainForm::PageControl1Changing(int index) const
{
    // Only the received text may be typed along while a competition runs.
    const QWidget* page = PageControl1->widget(index);
    const bool open = page == competitionPage_ || page == reception_;
    return CompRunning() && !open ? zorvik::ui::PageChange::Refused : zorvik::ui::PageChange::Allowed;
}

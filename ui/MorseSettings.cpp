// SPDX-License-Identifier: GPL-3.0-or-later
// The record and the controls that hold a setting themselves (the text
// source, the tone, the speed system, the competition and text options, the
// noise files): read before every use of the record, applied after loading.
#include "ui/Morse.h"

#include "ui/CoreText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>

using namespace zorvik;
using namespace zorvik::ui;

// The controls are copied in first and the form's own record is returned by reference, so a change
// made by the caller stays in settings_, until the next read overwrites the fields that controls
// hold.
TransmissionSettings& TMainForm::ReadSettings()
{
    ReadControls();
    return settings_;
}

// checkedId() gives -1 when neither item is checked, and ReadControls turns that into
// TextSource::None.
int TMainForm::TextSourceIndex() const
{
    return textSourceItems_->checkedId();
}

void TMainForm::SetTextSourceIndex(int index)
{
    if (QAbstractButton* item = textSourceItems_->button(index)) {
        item->setChecked(true);
        return;
    }
    // No item: an exclusive group cannot uncheck its last button itself.
    textSourceItems_->setExclusive(false);
    // With exclusivity off each button accepts the uncheck, and checkedId() then gives -1. Without
    // turning it on again, both items could be checked at once.
    for (QAbstractButton* item : textSourceItems_->buttons())
        item->setChecked(false);
    textSourceItems_->setExclusive(true);
}

void TMainForm::ReadControls()
{
    const int source = TextSourceIndex();
    settings_.textSource = source == 0 ? TextSource::Auto : source == 1 ? TextSource::Manual : TextSource::None;
    settings_.Tone = TrackBar1->value();
    settings_.ParisSystem = ParisSystem->isChecked();
    settings_.TrainTextNeed = TrainTextNeed->isChecked();
    settings_.ProtocolNeed = ProtocolNeed->isChecked();
    settings_.framing.HeadNeed = CBHeadTextNeed->isChecked();
    settings_.framing.HeadStandard = RBStandartHead->isChecked();
    settings_.framing.HeadText = ToCore(EDAnotherHead->text());
    settings_.framing.CodaNeed = CBCodaTextNeed->isChecked();
    settings_.framing.CodaStandard = RBStandartCoda->isChecked();
    settings_.framing.CodaText = ToCore(EDAnotherCoda->text());
    settings_.selection.selectedOnly = RBSelSymbol->isChecked();
    settings_.selection.text = ToCore(DocumentText(*MemoSymbols->document()));
    // File paths travel as UTF-8 through toStdString, not through ToCore like the texts above;
    // ApplyControls must use the matching fromStdString.
    for (std::size_t row = 0; row < NoiseFile.size(); ++row)
        settings_.noiseFiles[row] = NoiseFile[row]->text().toStdString();
}

void TMainForm::ApplyControls()
{
    // The cast relies on the enumerators matching the button ids, 0 and 1, and on None having a
    // number no button carries, which clears both items.
    SetTextSourceIndex(static_cast<int>(settings_.textSource));
    TrackBar1->setValue(settings_.Tone);
    ParisSystem->setChecked(settings_.ParisSystem);
    // Both buttons of a pair are set because Qt ignores unchecking the checked button of an
    // exclusive pair. With ParisSystem false, the line above may change nothing; checking
    // OurSystem is what moves the mark.
    OurSystem->setChecked(!settings_.ParisSystem);
    TrainTextNeed->setChecked(settings_.TrainTextNeed);
    ProtocolNeed->setChecked(settings_.ProtocolNeed);
    CBHeadTextNeed->setChecked(settings_.framing.HeadNeed);
    RBStandartHead->setChecked(settings_.framing.HeadStandard);
    RBAnotherHead->setChecked(!settings_.framing.HeadStandard);
    EDAnotherHead->setText(FromCore(settings_.framing.HeadText));
    CBCodaTextNeed->setChecked(settings_.framing.CodaNeed);
    RBStandartCoda->setChecked(settings_.framing.CodaStandard);
    RBAnotherCoda->setChecked(!settings_.framing.CodaStandard);
    EDAnotherCoda->setText(FromCore(settings_.framing.CodaText));
    RBSelSymbol->setChecked(settings_.selection.selectedOnly);
    RBAllSymbol->setChecked(!settings_.selection.selectedOnly);
    MemoSymbols->setPlainText(FromCore(settings_.selection.text));
    for (std::size_t row = 0; row < NoiseFile.size(); ++row)
        NoiseFile[row]->setText(QString::fromStdString(settings_.noiseFiles[row]));
    SetHeadControlsEnabled();
    SetCodaControlsEnabled();
    // Comes after the radio buttons are set, since the memo's state is taken from the control and
    // not from the record.
    MemoSymbols->setEnabled(RBSelSymbol->isChecked());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/TextPage.h"

#include "settings/TransmissionSettings.h"
#include "ui/form/CoreText.h"
#include "ui/form/TextFiles.h"
#include "ui/widgets/Controls.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zorvik::ui {

// Builds the page at fixed positions and keeps the source choice in step with what is done to the
// text. The choice lives only in the checked id of textSourceItems_: Apply writes it and ReadInto
// reads it back, with no copy to go stale. Opening a text while the source is automatic, a key
// that edits the memo and a mouse press in it all end in MakeManual.
TextPage::TextPage(const PageServices& services) : services_(services)
{
    MemoText = NewMemo(this, "MemoText", {4, 4, 362, 222}, true);
    MemoText->setAccessibleName(tr("Текст передачи"));

    RadioGroupTextType = NewBox(this, tr("Тип"), {372, 2, 93, 62});
    RadioGroupTextType->setObjectName(QStringLiteral("RadioGroupTextType"));
    textSourceItems_ = new QButtonGroup(this);
    const QString items[] = {tr("Авто"), tr("Ручной")};
    // The loop index becomes the button's id, and ReadInto compares that id with 0 and 1.
    // Reordering the captions would therefore change what is stored in the settings.
    for (int i = 0; i < 2; ++i)
        textSourceItems_->addButton(NewRadioButton(RadioGroupTextType, nullptr, items[i], {8, 18 + i * 20, 80, 18}), i);

    ButtonOpen = NewButton(this, "ButtonOpen", tr("&Открыть"), {372, 80, 93, 25});
    ButtonSave = NewButton(this, "ButtonSave", tr("Со&хранить"), {372, 110, 93, 25});
    ButtonClear = NewButton(this, "ButtonClear", tr("О&чистить"), {372, 140, 93, 25});

    connect(ButtonClear, &QPushButton::clicked, MemoText, &QPlainTextEdit::clear);
    connect(ButtonOpen, &QPushButton::clicked, this,
            [this] { services_.textFiles.Open(window(), [this](const QString& text) { return ShowOpenedText(text); }); });
    connect(ButtonSave, &QPushButton::clicked, this,
            [this] { services_.textFiles.Save(window(), ProposedTextName(services_.settings()), Text()); });
    // Qt sends keys to the memo itself but mouse presses to its viewport, so the filter has to
    // watch both objects.
    MemoText->installEventFilter(this);
    MemoText->viewport()->installEventFilter(this);
}

QString TextPage::Text() const
{
    return DocumentText(*MemoText->document());
}

void TextPage::SetText(const QString& text)
{
    MemoText->setPlainText(text);
}

// «Пуск» would replace an opened text with an automatic one: the opened
// text makes the source manual, and the learner is told.
QString TextPage::ShowOpenedText(const QString& text)
{
    SetText(text);
    // With "Ручной" or neither item checked the source stays as it is, and the empty answer means
    // there is nothing to tell.
    if (TextSourceIndex() != static_cast<int>(TextSource::Auto))
        return {};
    MakeManual();
    return tr("Источник текста теперь «Ручной»: «Пуск» передаст открытый текст.");
}

int TextPage::TextSourceIndex() const
{
    return textSourceItems_->checkedId();
}

void TextPage::SetTextSourceIndex(int index)
{
    // The group has no button for an index such as -1, so that index falls through to unchecking
    // both items.
    if (QAbstractButton* item = textSourceItems_->button(index)) {
        item->setChecked(true);
        return;
    }
    // No item: an exclusive group cannot uncheck its last button itself.
    textSourceItems_->setExclusive(false);
    for (QAbstractButton* item : textSourceItems_->buttons())
        item->setChecked(false);
    // Exclusivity must come back, or the next setChecked would leave two items checked.
    textSourceItems_->setExclusive(true);
}

void TextPage::ReadInto(TransmissionSettings& settings) const
{
    const int source = TextSourceIndex();
    settings.textSource = source == 0 ? TextSource::Auto : source == 1 ? TextSource::Manual : TextSource::None;
}

void TextPage::Apply(const TransmissionSettings& settings)
{
    SetTextSourceIndex(static_cast<int>(settings.textSource));
}

void TextPage::MakeManual()
{
    SetTextSourceIndex(static_cast<int>(TextSource::Manual));
}

bool TextPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == MemoText && event->type() == QEvent::KeyPress) {
        // Only a key that changes the text makes it manual: Tab leaving the
        // memo, arrows and copying do not.
        // The memo handles the key here, so it must not get it again.
        const int revision = MemoText->document()->revision();
        // The cast reaches the public QObject::event, and the virtual call still runs the memo's
        // own handler. Calling it directly also bypasses the event filters, so this filter does
        // not run again for the same key.
        static_cast<QObject*>(MemoText)->event(event);
        if (MemoText->document()->revision() != revision)
            MakeManual();
        return true;
    }
    // No comparison of revisions here: the press alone counts, with whichever mouse button.
    if (watched == MemoText->viewport() && event->type() == QEvent::MouseButtonPress)
        MakeManual();
    return Page::eventFilter(watched, event);
}

} // namespace zorvik::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/ReceptionPage.h"

#include "settings/TransmissionSettings.h"
#include "ui/form/CoreText.h"
#include "ui/form/Fonts.h"
#include "ui/form/TextFiles.h"
#include "ui/widgets/AnnouncedLabel.h"
#include "ui/widgets/Controls.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace zorvik::ui {

namespace {

// The input from `from` on ends with a blank line, or holds nothing yet.
bool EndsAParagraph(const QString& input, int from)
{
    const QString typed = input.mid(from);
    // Spaces and line breaks alone count as nothing typed.
    if (typed.trimmed().isEmpty())
        return true;
    const int lastLine = typed.lastIndexOf(QLatin1Char('\n'));
    // Text after the last line break means that the paragraph is still open.
    if (lastLine < 0 || !typed.mid(lastLine + 1).trimmed().isEmpty())
        return false;
    // The line that ends at the last break must itself be blank. For "AB\n" it is "AB", so the
    // answer is false; for "AB\n\n" it is empty, so the answer is true.
    const int lineBefore = typed.lastIndexOf(QLatin1Char('\n'), lastLine - 1);
    return lastLine > 0 && typed.mid(lineBefore + 1, lastLine - lineBefore - 1).trimmed().isEmpty();
}

} // namespace

// Run, stop, check and record-again only pass their clicks on as signals; clearing the input,
// saving the report and switching its form are done on the page itself.
ReceptionPage::ReceptionPage(const PageServices& services) : services_(services)
{
    MemoInput = NewMemo(this, "MemoInput", {4, 4, 370, 100}, false);
    MemoInput->setToolTip(tr("Поле ввода текста при приеме"));
    MemoInput->setAccessibleName(tr("Поле ввода текста при приеме"));
    ButtonRunDouble = NewButton(this, "ButtonRunDouble", tr("&Пуск"), {380, 4, 85, 25});
    ButtonStopDouble = NewButton(this, "ButtonStopDouble", tr("&Стоп"), {380, 34, 85, 25});
    ButtonStopDouble->setEnabled(false);
    Button52 = NewButton(this, "Button52", QStringLiteral("!"), {380, 79, 25, 25}, tr("Очистить поле ввода"));
    Button52->setAccessibleName(tr("Очистить поле ввода"));

    NewLabel(this, tr("Протокол проверки"), {4, 108, 200, 14});
    MemoCheck = new QTextEdit(this);
    MemoCheck->setObjectName(QStringLiteral("MemoCheck"));
    MemoCheck->setGeometry(4, 124, 370, 84);
    MemoCheck->setReadOnly(true);
    MemoCheck->setAcceptRichText(false);
    MemoCheck->setTabChangesFocus(true);
    MemoCheck->setFont(MonospaceFont(19));
    MemoCheck->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoCheck->setAccessibleName(tr("Протокол проверки"));
    LabelScore = new AnnouncedLabel(this);
    LabelScore->setObjectName(QStringLiteral("LabelScore"));
    LabelScore->setGeometry(204, 108, 170, 14);
    LabelScore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ButtonChek = NewButton(this, "ButtonChek", tr("Про&верить"), {380, 124, 85, 25});
    Button54 = NewButton(this, "Button54", tr("Со&хранить"), {380, 154, 85, 25});
    AlignedReport = NewCheckBox(this, "AlignedReport", tr("По в&ыравниванию"), {4, 210, 150, 18},
                                tr("Показать протокол по выравниванию оценки: после пропущенного или лишнего "
                                   "знака отмечен только он сам"));
    LabelUnrecorded = NewLabel(this, {}, {158, 210, 150, 18}, "LabelUnrecorded");
    ButtonRecordAgain = NewButton(this, "ButtonRecordAgain", tr("Записать ещё раз"), {310, 208, 155, 22});
    // Hides the label and the button until there is something unrecorded.
    ShowUnrecorded(0);
    // The check comes before its report; "!" empties the input, so it is last.
    const std::initializer_list<QWidget*> order = {MemoInput, ButtonRunDouble, ButtonStopDouble, ButtonChek,
                                                   Button54,  AlignedReport,   MemoCheck,        ButtonRecordAgain,
                                                   Button52};
    // Links neighbours in pairs and stops one before the end: nine controls give eight links.
    for (auto it = order.begin(); it + 1 != order.end(); ++it)
        setTabOrder(*it, *(it + 1));

    connect(ButtonRunDouble, &QPushButton::clicked, this, &ReceptionPage::RunClicked);
    connect(ButtonStopDouble, &QPushButton::clicked, this, &ReceptionPage::StopClicked);
    connect(ButtonChek, &QPushButton::clicked, this, &ReceptionPage::CheckClicked);
    connect(ButtonRecordAgain, &QPushButton::clicked, this, &ReceptionPage::RecordAgainClicked);
    connect(Button52, &QPushButton::clicked, MemoInput, &QPlainTextEdit::clear);
    connect(Button54, &QPushButton::clicked, this, [this] {
        services_.textFiles.Save(window(), QStringLiteral("Check.txt"), DocumentText(*MemoCheck->document()));
    });
    // toggled also comes from setChecked, so a changed setting in Apply redraws the report as
    // well.
    connect(AlignedReport, &QCheckBox::toggled, this, &ReceptionPage::ShowReport);
    // Lets eventFilter see the keys of the input field before the field does.
    MemoInput->installEventFilter(this);
}

void ReceptionPage::ReadInto(TransmissionSettings& settings) const
{
    settings.AlignedReport = AlignedReport->isChecked();
}

void ReceptionPage::Apply(const TransmissionSettings& settings)
{
    AlignedReport->setChecked(settings.AlignedReport);
}

// typingAlongFrom_ is an offset into this string, so whatever measures or cuts by it must use the
// same conversion.
QString ReceptionPage::Input() const
{
    return DocumentText(*MemoInput->document());
}

void ReceptionPage::ShowRunning(bool running)
{
    ui::ShowRunning(ButtonRunDouble, ButtonStopDouble, running);
    // The learner's first keystrokes go where the text is received.
    if (running && isVisible())
        MemoInput->setFocus();
}

// Both forms of the report are kept, so the check box can switch between them without a new check.
void ReceptionPage::ShowCheck(const QStringList& report, const QStringList& alignedReport, const QString& score)
{
    report_ = report;
    alignedReport_ = alignedReport;
    ShowReport();
    LabelScore->Announce(score);
}

void ReceptionPage::ShowReport()
{
    // Plain text: a received "<b>" is text, not markup.
    MemoCheck->setPlainText((AlignedReport->isChecked() ? alignedReport_ : report_).join(QLatin1Char('\n')));
}

void ReceptionPage::ShowUnrecorded(std::size_t count)
{
    LabelUnrecorded->setText(count == 0 ? QString() : tr("Не записано: %1").arg(count));
    LabelUnrecorded->setVisible(count != 0);
    ButtonRecordAgain->setVisible(count != 0);
}

// The input field itself stays usable. The clearing button is among the locked ones, as emptying
// the field would leave typingAlongFrom_ pointing past the text.
void ReceptionPage::Lock(bool locked)
{
    for (QWidget* control : {static_cast<QWidget*>(ButtonRunDouble), static_cast<QWidget*>(Button52),
                             static_cast<QWidget*>(ButtonChek), static_cast<QWidget*>(ButtonRecordAgain)})
        control->setEnabled(!locked);
    // Stop stays as the send run left it: a run ends before a competition.
    ButtonStopDouble->setEnabled(false);
}

void ReceptionPage::BeginTypingAlong()
{
    Lock(true);
    // What was typed before stays, apart from the competition's paragraphs.
    if (!Input().trimmed().isEmpty() && !EndsAParagraph(Input(), 0))
        MemoInput->appendPlainText(QStringLiteral("\n"));
    // Measured after the separator, so earlier text and the blank line stay out of TypedAlong();
    // with "AB" before, the offset is 4.
    typingAlongFrom_ = static_cast<int>(Input().size());
    MemoInput->moveCursor(QTextCursor::End);
}

void ReceptionPage::BeginParagraph()
{
    // A negative offset means that no typing along is going on. An already finished or empty
    // paragraph gets no second blank line, so repeated calls add nothing.
    if (typingAlongFrom_ < 0 || EndsAParagraph(Input(), typingAlongFrom_))
        return;
    QTextCursor end(MemoInput->document());
    end.movePosition(QTextCursor::End);
    // Adds just what is lacking: "AB" gets two line breaks and "AB\n" gets one, and both end as
    // "AB\n\n".
    end.insertText(Input().endsWith(QLatin1Char('\n')) ? QStringLiteral("\n") : QStringLiteral("\n\n"));
    // The insertion used a cursor of its own; this moves the field's cursor, so that typing goes
    // on in the new paragraph.
    MemoInput->moveCursor(QTextCursor::End);
}

// Empty outside typing along, and also when the input has become shorter than the offset, since
// mid() past the end gives an empty string.
QString ReceptionPage::TypedAlong() const
{
    return typingAlongFrom_ < 0 ? QString() : Input().mid(typingAlongFrom_);
}

// TypedAlong() returns nothing once the offset is reset, so the typed text has to be fetched
// before this call.
void ReceptionPage::EndTypingAlong()
{
    typingAlongFrom_ = -1;
    Lock(false);
}

bool ReceptionPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == MemoInput && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The modifier is tested as a flag, not for equality, because Enter on the keypad also
        // carries the keypad modifier.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers().testFlag(Qt::ControlModifier)) {
            // While the page is locked the check button is disabled and click() does nothing, yet
            // the key is still consumed and does not reach the field.
            ButtonChek->click();
            return true;
        }
    }
    return Page::eventFilter(watched, event);
}

} // namespace zorvik::ui

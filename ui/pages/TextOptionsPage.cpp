// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/TextOptionsPage.h"

#include "settings/TransmissionSettings.h"
#include "ui/form/CoreText.h"
#include "ui/widgets/Controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace zorvik::ui {

namespace {

// Two radio buttons that exclude each other, in one group of their own;
// clicking one sets the other to the opposite.
void Pair(QWidget* owner, QRadioButton* first, QRadioButton* second)
{
    // The group does not own its buttons; it is a child of the owner and is deleted with it. A
    // QButtonGroup is exclusive unless told otherwise.
    auto* group = new QButtonGroup(owner);
    group->addButton(first);
    group->addButton(second);
}

// Works in one direction, so a pair needs two calls. It listens to clicked, which setChecked does
// not emit; the two handlers of a pair therefore cannot set each other off, and Apply does not run
// them.
void Opposite(QRadioButton* clicked, QRadioButton* other)
{
    QObject::connect(clicked, &QRadioButton::clicked, other, [clicked, other] { other->setChecked(!clicked->isChecked()); });
}

// The header or the ending: whether to send it, standard or another text.
struct FramingRow {
    // need, standard, another and edit are object names and are used as they stand. The captions
    // and the spoken name are source strings that AddFramingRow translates.
    const char* need;
    const char* needCaption;
    const char* standard;
    const char* standardCaption;
    const char* another;
    const char* edit;
    const char* editSpokenName;
    // Top of the checkbox within the box; the rest hangs from it. With 18 the radio buttons sit at
    // 38 and the edit at 37, with 62 at 82 and 81.
    int y;
};

// The last four parameters are references to the page's own pointers, so the widgets made here
// land in its members.
void AddFramingRow(QWidget* box, const FramingRow& row, QCheckBox*& need, QRadioButton*& standard,
                   QRadioButton*& another, QLineEdit*& edit)
{
    // The strings come in through variables, so they are marked with QT_TRANSLATE_NOOP where they
    // are written and looked up here at run time. The context name has to match the one in those
    // marks, or the lookup finds nothing.
    const auto translated = [](const char* text) { return QCoreApplication::translate("TextOptionsPage", text); };
    need = NewCheckBox(box, row.need, translated(row.needCaption), {8, row.y, 260, 18});
    standard = NewRadioButton(box, row.standard, translated(row.standardCaption), {24, row.y + 20, 140, 20});
    another = NewRadioButton(box, row.another, TextOptionsPage::tr("другой"), {168, row.y + 20, 72, 20});
    edit = NewLineEdit(box, row.edit, {244, row.y + 19, 209, 21});
    edit->setAccessibleName(translated(row.editSpokenName));
}

} // namespace

TextOptionsPage::TextOptionsPage(const PageServices&)
{
    QGroupBox* framing = NewBox(this, tr("Заголовок и окончание"), {4, 2, 461, 110});
    AddFramingRow(framing,
                  {"CBHeadTextNeed", QT_TRANSLATE_NOOP("TextOptionsPage", "Формировать заголовок текста"),
                   "RBStandartHead", QT_TRANSLATE_NOOP("TextOptionsPage", "стандартный (VVV=)"), "RBAnotherHead",
                   "EDAnotherHead", QT_TRANSLATE_NOOP("TextOptionsPage", "Другой заголовок"), 18},
                  CBHeadTextNeed, RBStandartHead, RBAnotherHead, EDAnotherHead);
    AddFramingRow(framing,
                  {"CBCodaTextNeed", QT_TRANSLATE_NOOP("TextOptionsPage", "Формировать окончание текста"),
                   "RBStandartCoda", QT_TRANSLATE_NOOP("TextOptionsPage", "стандартный (AR)"), "RBAnotherCoda",
                   "EDAnotherCoda", QT_TRANSLATE_NOOP("TextOptionsPage", "Другое окончание"), 62},
                  CBCodaTextNeed, RBStandartCoda, RBAnotherCoda, EDAnotherCoda);
    // All four radio buttons sit in the same box, where Qt's automatic exclusion would allow one
    // mark among them. A group for each pair lets the header and the ending be chosen
    // independently.
    Pair(this, RBStandartHead, RBAnotherHead);
    Pair(this, RBStandartCoda, RBAnotherCoda);

    QGroupBox* symbols = NewBox(this, tr("Набор символов"), {4, 116, 296, 110});
    RBAllSymbol = NewRadioButton(symbols, "RBAllSymbol", tr("все символы"), {8, 20, 130, 20});
    RBSelSymbol = NewRadioButton(symbols, "RBSelSymbol", tr("только указанные"), {8, 42, 130, 20});
    Pair(this, RBAllSymbol, RBSelSymbol);
    MemoSymbols = NewMemo(symbols, "MemoSymbols", {142, 16, 146, 86}, false);
    MemoSymbols->setAccessibleName(tr("Набор символов"));

    // In the order of AutoText.
    QGroupBox* kind = NewBox(this, tr("Автоматический текст"), {304, 116, 161, 110});
    ComboAutoText = new QComboBox(kind);
    ComboAutoText->setObjectName(QStringLiteral("ComboAutoText"));
    ComboAutoText->setGeometry(8, 20, 145, 24);
    ComboAutoText->addItems({tr("группы"), tr("английские слова"), tr("русские слова"), tr("сокращения и Q-коды"),
                             tr("связь по-английски"), tr("связь по-русски")});
    ComboAutoText->setAccessibleName(tr("Автоматический текст"));
    QLabel* note = NewLabel(kind, tr("по номеру текста, как группы; набор символов — только для групп"),
                            {8, 50, 145, 54});
    note->setWordWrap(true);

    // These handlers hang on clicked and so answer the user only. Code that checks a button itself
    // has to call the matching Set...Enabled, as Apply and SelectSymbols do.
    connect(CBHeadTextNeed, &QCheckBox::clicked, this, &TextOptionsPage::SetHeadControlsEnabled);
    connect(CBCodaTextNeed, &QCheckBox::clicked, this, &TextOptionsPage::SetCodaControlsEnabled);
    Opposite(RBStandartHead, RBAnotherHead);
    Opposite(RBAnotherHead, RBStandartHead);
    Opposite(RBStandartCoda, RBAnotherCoda);
    Opposite(RBAnotherCoda, RBStandartCoda);
    connect(RBAllSymbol, &QRadioButton::clicked, this, &TextOptionsPage::SetSymbolsEnabled);
    connect(RBSelSymbol, &QRadioButton::clicked, this, &TextOptionsPage::SetSymbolsEnabled);
}


// Changes the text alone: the choice between all and given symbols stays, and so does whether the
// memo is open. SelectSymbols switches those too.
void TextOptionsPage::ShowSymbols(const QString& symbols)
{
    MemoSymbols->setPlainText(symbols);
}

void TextOptionsPage::SelectSymbols(const QString& symbols)
{
    MemoSymbols->setPlainText(symbols);
    // The group takes the mark off RBAllSymbol. No clicked comes from this, hence the explicit
    // call that opens the memo.
    RBSelSymbol->setChecked(true);
    SetSymbolsEnabled();
}

// The edit follows the checkbox alone, so it is open for typing even while the standard header is
// chosen.
void TextOptionsPage::SetHeadControlsEnabled()
{
    for (QWidget* control : std::initializer_list<QWidget*>{RBStandartHead, RBAnotherHead, EDAnotherHead})
        control->setEnabled(CBHeadTextNeed->isChecked());
}

// The same rule for the ending, driven by its own checkbox.
void TextOptionsPage::SetCodaControlsEnabled()
{
    for (QWidget* control : std::initializer_list<QWidget*>{RBStandartCoda, RBAnotherCoda, EDAnotherCoda})
        control->setEnabled(CBCodaTextNeed->isChecked());
}

void TextOptionsPage::SetSymbolsEnabled()
{
    MemoSymbols->setEnabled(RBSelSymbol->isChecked());
}

// Closed controls are read like open ones, so another header or a symbol set survives a save while
// its option is off.
void TextOptionsPage::ReadInto(TransmissionSettings& settings) const
{
    settings.framing.HeadNeed = CBHeadTextNeed->isChecked();
    settings.framing.HeadStandard = RBStandartHead->isChecked();
    settings.framing.HeadText = ToCore(EDAnotherHead->text());
    settings.framing.CodaNeed = CBCodaTextNeed->isChecked();
    settings.framing.CodaStandard = RBStandartCoda->isChecked();
    settings.framing.CodaText = ToCore(EDAnotherCoda->text());
    settings.selection.selectedOnly = RBSelSymbol->isChecked();
    settings.selection.text = ToCore(DocumentText(*MemoSymbols->document()));
    // currentIndex is -1 when nothing is selected, so the index is clamped before the cast to
    // AutoText. The cast relies on the list having the order of the enum.
    settings.autoText = static_cast<AutoText>(kAutoTextLimit.Clamped(ComboAutoText->currentIndex()));
}

void TextOptionsPage::Apply(const TransmissionSettings& settings)
{
    CBHeadTextNeed->setChecked(settings.framing.HeadNeed);
    RBStandartHead->setChecked(settings.framing.HeadStandard);
    // Set as well as its partner, because Qt ignores unchecking the checked button of an exclusive
    // group. With HeadStandard false it is this line that moves the mark.
    RBAnotherHead->setChecked(!settings.framing.HeadStandard);
    EDAnotherHead->setText(FromCore(settings.framing.HeadText));
    CBCodaTextNeed->setChecked(settings.framing.CodaNeed);
    RBStandartCoda->setChecked(settings.framing.CodaStandard);
    RBAnotherCoda->setChecked(!settings.framing.CodaStandard);
    EDAnotherCoda->setText(FromCore(settings.framing.CodaText));
    RBSelSymbol->setChecked(settings.selection.selectedOnly);
    RBAllSymbol->setChecked(!settings.selection.selectedOnly);
    MemoSymbols->setPlainText(FromCore(settings.selection.text));
    ComboAutoText->setCurrentIndex(static_cast<int>(settings.autoText));
    // Last, since these read the checkboxes and the radio button set above; called earlier they
    // would go by the previous settings.
    SetHeadControlsEnabled();
    SetCodaControlsEnabled();
    SetSymbolsEnabled();
}

} // namespace zorvik::ui

// SPDX-License-Identifier: GPL-3.0-or-later
// The eight pages of the main window, laid out at fixed positions in a
// client area of 473 x 276 (each page about 469 x 230).
#include "ui/Morse.h"

#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/IndicatorCell.h"
#include "ui/StatisticsPage.h"
#include "ui/TitleLabel.h"
#include "ui/ToneSlider.h"

#include "settings/SettingLimits.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

using namespace zorvik;
using namespace zorvik::ui;

namespace {

constexpr int kCaptionY = 16;   // indicator captions inside a box
constexpr int kCellY = 31;      // indicator cells under their captions
constexpr int kCellGap = 2;
// Shared by the gauges of the panel page and the competition page, so both sit at the same height.
constexpr int kGaugeY = 214;

// The distance from the left edge of one narrow cell to that of the next: the cell's own width
// plus the gap. Rows of digits multiply it by the digit's index, so they follow a change of cell
// width.
int NarrowStep()
{
    return IndicatorCell::WidthFor(false) + kCellGap;
}

// Two radio buttons that exclude each other, in one group of their own.
void Pair(QWidget* owner, QRadioButton* first, QRadioButton* second)
{
    // The group overrides Qt's default rule that radio buttons with the same parent exclude each
    // other. The owner becomes the group's parent and deletes it; no pointer to it is kept here.
    auto* group = new QButtonGroup(owner);
    group->addButton(first);
    group->addButton(second);
}

// The header or the ending: whether to send it, standard or another text.
struct FramingRow {
    // Object names and captions alternate in these fields. The captions hold untranslated source
    // text, because AddFramingRow looks up the translation when it builds the row.
    const char* need;
    const char* needCaption;
    const char* standard;
    const char* standardCaption;
    const char* another;
    const char* edit;
    const char* editSpokenName;
    // The top of the check box; the other controls are placed relative to it. With y = 18 the
    // check box is at 18, the radio buttons at 38 and the edit at 37, one higher because it is one
    // pixel taller.
    int y;
};

// The last four parameters are references to pointers: the caller passes the form's members and
// they are filled in here. ReadControls and ApplyControls use them without a null check, so the
// rows must be built before either runs.
void AddFramingRow(QWidget* box, const FramingRow& row, QCheckBox*& need, QRadioButton*& standard,
                   QRadioButton*& another, QLineEdit*& edit)
{
    // The context has to equal the one given to QT_TRANSLATE_NOOP in BuildTextOptionsPage; with
    // another context the lookup finds nothing and the source text is shown.
    const auto translated = [](const char* text) { return QCoreApplication::translate("TMainForm", text); };
    need = NewCheckBox(box, row.need, translated(row.needCaption), {8, row.y, 260, 18});
    standard = NewRadioButton(box, row.standard, translated(row.standardCaption), {24, row.y + 20, 140, 20});
    another = NewRadioButton(box, row.another, TMainForm::tr("другой"), {168, row.y + 20, 72, 20});
    edit = NewLineEdit(box, row.edit, {244, row.y + 19, 209, 21});
    edit->setAccessibleName(translated(row.editSpokenName));
}

} // namespace

// Each group of digits starts at a fixed x and steps right by NarrowStep(), with its caption at
// the same x. The arrays list the indicators from left to right, so their order is the order on
// the screen.
void TMainForm::BuildPanelPage(QWidget* page)
{
    QGroupBox* main = NewBox(page, tr("Основной текст"), {4, 2, 461, 78});
    NewLabel(main, tr("Тип"), {8, kCaptionY, 57, 14});
    AddIndicator(main, Indicator::TextType, {8, kCellY})->Display()->setToolTip(tr("Индикатор типа текста"));
    NewLabel(main, tr("Номер"), {75, kCaptionY, 140, 14});
    const Indicator number[] = {Indicator::Number1, Indicator::Number2, Indicator::Number3, Indicator::Number4};
    for (int i = 0; i < 4; ++i)
        AddIndicator(main, number[i], {75 + i * NarrowStep(), kCellY});
    NewLabel(main, tr("Скорость"), {231, kCaptionY, 105, 14});
    const Indicator speed[] = {Indicator::Speed1, Indicator::Speed2, Indicator::Speed3};
    for (int i = 0; i < 3; ++i)
        AddIndicator(main, speed[i], {231 + i * NarrowStep(), kCellY});
    NewLabel(main, tr("Пауза"), {348, kCaptionY, 40, 14});
    AddIndicator(main, Indicator::Pause, {348, kCellY});
    ButtonRun = NewButton(main, "ButtonRun", tr("&Пуск"), {394, 16, 60, 25});
    ButtonStop = NewButton(main, "ButtonStop", tr("&Стоп"), {394, 45, 60, 25});
    // The start and stop buttons are built in their idle state: start can be pressed, stop cannot.
    // The competition and reception pages do the same.
    ButtonStop->setEnabled(false);

    QGroupBox* noise = NewBox(page, tr("Помеха"), {4, 84, 76, 78});
    NewLabel(noise, tr("Тип"), {9, kCaptionY, 57, 14});
    AddIndicator(noise, Indicator::NoiseType, {9, kCellY});

    QGroupBox* training = NewBox(page, tr("Тренировка"), {84, 84, 172, 78});
    NewLabel(training, tr("Групп"), {8, kCaptionY, 105, 14});
    const Indicator groups[] = {Indicator::Groups1, Indicator::Groups2, Indicator::Groups3};
    for (int i = 0; i < 3; ++i)
        AddIndicator(training, groups[i], {8 + i * NarrowStep(), kCellY});
    NewLabel(training, tr("Зн / Гр"), {124, kCaptionY, 44, 14});
    AddIndicator(training, Indicator::CharInGroupe, {126, kCellY});

    QGroupBox* titleBox = NewBox(page, {}, {260, 84, 205, 78});
    Title = new TitleLabel(QStringLiteral("Zorvik"), titleBox);
    // The object name differs from the member's name, so a lookup by name or a style rule has to
    // use "fcLabel1".
    Title->setObjectName(QStringLiteral("fcLabel1"));
    Title->setGeometry(4, 6, 197, 68);

    Gauge1 = NewGauge(page, "Gauge1", {14, kGaugeY});
}

void TMainForm::BuildTextPage(QWidget* page)
{
    MemoText = NewMemo(page, "MemoText", {4, 4, 362, 222}, true);
    MemoText->setAccessibleName(tr("Текст передачи"));

    RadioGroupTextType = NewBox(page, tr("Тип"), {372, 2, 93, 62});
    RadioGroupTextType->setObjectName(QStringLiteral("RadioGroupTextType"));
    // The group gives the items the ids 0 and 1 in array order. ReadControls and ApplyControls
    // depend on these numbers, so reordering the captions would swap automatic and manual. Neither
    // item is checked here, which reads as TextSource::None until a source is set.
    textSourceItems_ = new QButtonGroup(this);
    const QString items[] = {tr("Авто"), tr("Ручной")};
    for (int i = 0; i < 2; ++i)
        textSourceItems_->addButton(NewRadioButton(RadioGroupTextType, nullptr, items[i], {8, 18 + i * 20, 80, 18}), i);

    ButtonOpen = NewButton(page, "ButtonOpen", tr("&Открыть"), {372, 80, 93, 25});
    ButtonSave = NewButton(page, "ButtonSave", tr("Со&хранить"), {372, 110, 93, 25});
    ButtonClear = NewButton(page, "ButtonClear", tr("О&чистить"), {372, 140, 93, 25});
}

void TMainForm::BuildCompetitionPage(QWidget* page)
{
    QGroupBox* parameters = NewBox(page, tr("Параметры соревнования"), {4, 2, 300, 78});
    NewLabel(parameters, tr("Начальная скорость"), {10, kCaptionY, 130, 14});
    NewLabel(parameters, tr("Конечная скорость"), {160, kCaptionY, 130, 14});
    const Indicator start[] = {Indicator::StartSpeed1, Indicator::StartSpeed2, Indicator::StartSpeed3};
    const Indicator stop[] = {Indicator::StopSpeed1, Indicator::StopSpeed2, Indicator::StopSpeed3};
    // Both rows use the same step, from x = 10 for the start speed and x = 160 for the stop speed,
    // in line with the captions above them.
    for (int i = 0; i < 3; ++i)
        AddIndicator(parameters, start[i], {10 + i * NarrowStep(), kCellY});
    for (int i = 0; i < 3; ++i)
        AddIndicator(parameters, stop[i], {160 + i * NarrowStep(), kCellY});

    QGroupBox* training = NewBox(page, tr("Тренировочный текст"), {308, 2, 157, 48});
    TrainTextNeed = NewCheckBox(training, "TrainTextNeed", tr("формировать"), {10, 20, 140, 20},
                                tr("Выдать тренировочный текст перед первым контрольным"));
    // Only the state before settings are applied; ApplyControls replaces it with the value from
    // the record.
    TrainTextNeed->setChecked(true);
    CompRun = NewButton(page, "CompRun", tr("&Пуск"), {308, 55, 76, 25});
    CompStop = NewButton(page, "CompStop", tr("&Стоп"), {389, 55, 76, 25});
    CompStop->setEnabled(false);

    QGroupBox* state = NewBox(page, {}, {4, 86, 461, 76});
    ProtocolNeed = NewCheckBox(state, "ProtocolNeed", tr("Формировать протокол соревнования"),
                               {10, 10, 300, 20});
    NewLabel(state, tr("Текущее состояние:"), {10, 40, 120, 16});
    // Created empty and kept in a member so that the state text can be set later; the caption to
    // its left stays fixed.
    Label48 = NewLabel(state, {}, {134, 40, 320, 16}, "Label48");

    Gauge2 = NewGauge(page, "Gauge2", {14, kGaugeY});
}

void TMainForm::BuildSettingsPage(QWidget* page)
{
    QGroupBox* tone = NewBox(page, tr("Тон"), {4, 2, 196, 70});
    TrackBar1 = new ToneSlider(tone);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setGeometry(8, 18, 180, 44);
    // The range must be in place before ApplyControls sets the tone, because a slider forces a
    // value into its current range. It also means that ReadControls gets a tone within kToneLimit.
    TrackBar1->setRange(kToneLimit.lowest, kToneLimit.highest);
    TrackBar1->setTickPosition(QSlider::TicksBothSides);
    TrackBar1->setTickInterval(2);
    TrackBar1->setAccessibleName(tr("Тон"));

    QGroupBox* midi = NewBox(page, {}, {204, 2, 136, 70});
    // This box has no title, so its captions and cells sit 6 pixels higher than the usual lines:
    // 16 becomes 10 and 31 becomes 25.
    NewLabel(midi, tr("Канал"), {8, kCaptionY - 6, 57, 14});
    AddIndicator(midi, Indicator::Channel, {8, kCellY - 6});
    NewLabel(midi, tr("Банк"), {72, kCaptionY - 6, 57, 14});
    AddIndicator(midi, Indicator::Patch, {72, kCellY - 6});

    QGroupBox* system = NewBox(page, tr("Система скорости"), {344, 2, 121, 70});
    OurSystem = NewRadioButton(system, "OurSystem", tr("Знаков в минуту"), {6, 20, 112, 18});
    ParisSystem = NewRadioButton(system, "ParisSystem", QStringLiteral("PARIS"), {6, 42, 112, 18});
    // These two are the only radio buttons in their box, so Qt's rule for buttons with one parent
    // makes them exclude each other and Pair is not needed.
    OurSystem->setChecked(true);

    QGroupBox* files = NewBox(page, tr("Файлы помехи"), {4, 76, 461, 124});
    // The rows are captioned with the codes the noise indicator shows.
    TransmissionSettings noiseType;
    // The object names do not run in sequence, so they are listed by row instead of being formed
    // from the row number.
    const char* edits[] = {"NoiseFile1", "NoiseFile2", "NoiseFile3", "NoiseFile4"};
    const char* buttons[] = {"Button36", "Button39", "Button40", "Button41"};
    // The loop has to fill each entry of NoiseFile, since ReadControls and ApplyControls go
    // through the whole array by its size() and use the pointers unchecked.
    for (std::size_t row = 0; row < 4; ++row) {
        // Rows are 25 pixels apart and the edits 21 high, which leaves 4 between them: the tops
        // are 20, 45, 70 and 95.
        const int y = 20 + static_cast<int>(row) * 25;
        // Noise types count from 1 and rows from 0, so row 0 shows the code of type 1 and row 3
        // that of type 4. A local record is used, which leaves settings_ untouched while the page
        // is built.
        noiseType.MorseNoiseType = static_cast<int>(row) + 1;
        const QString caption = ShownText(noiseType, Indicator::NoiseType);
        NewLabel(files, caption, {8, y + 3, 22, 16});
        NoiseFile[row] = NewLineEdit(files, edits[row], {32, y, 388, 21});
        // The caption goes into the spoken name because the label beside the edit is a separate
        // widget; without it the four fields would sound alike.
        NoiseFile[row]->setAccessibleName(tr("Файл помехи %1").arg(caption));
        // Only the first row starts enabled. The line covers the edit; the button of the row is
        // not changed here.
        NoiseFile[row]->setEnabled(row == 0);
        NoiseFileButton[row] = NewButton(files, buttons[row], QStringLiteral("..."), {424, y, 29, 21});
        NoiseFileButton[row]->setAccessibleName(tr("Выбрать файл помехи %1").arg(caption));
    }
}

void TMainForm::BuildReceptionPage(QWidget* page)
{
    MemoInput = NewMemo(page, "MemoInput", {4, 4, 370, 100}, false);
    MemoInput->setToolTip(tr("Поле ввода текста при приеме"));
    MemoInput->setAccessibleName(tr("Поле ввода текста при приеме"));
    ButtonRunDouble = NewButton(page, "ButtonRunDouble", tr("&Пуск"), {380, 4, 85, 25});
    ButtonStopDouble = NewButton(page, "ButtonStopDouble", tr("&Стоп"), {380, 34, 85, 25});
    ButtonStopDouble->setEnabled(false);
    Button52 = NewButton(page, "Button52", QStringLiteral("!"), {380, 79, 25, 25},
                         tr("Очистить поле ввода"));
    Button52->setAccessibleName(tr("Очистить поле ввода"));

    NewLabel(page, tr("Протокол проверки"), {4, 108, 200, 14});
    MemoCheck = new QTextEdit(page);
    MemoCheck->setObjectName(QStringLiteral("MemoCheck"));
    MemoCheck->setGeometry(4, 124, 370, 102);
    MemoCheck->setReadOnly(true);
    MemoCheck->setAcceptRichText(false);
    // Tab moves on to the next control instead of being taken by the text, which the tab order set
    // below counts on.
    MemoCheck->setTabChangesFocus(true);
    MemoCheck->setFont(MonospaceFont(19));
    // A scroll bar that is always shown keeps the width for text constant, so lines do not wrap
    // anew when the report outgrows the field.
    MemoCheck->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoCheck->setAccessibleName(tr("Протокол проверки"));
    LabelScore = NewLabel(page, {}, {204, 108, 170, 14}, "LabelScore");
    // The label ends at x = 374, the right edge of the report below it, so the score lines up with
    // that edge however long it is.
    LabelScore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ButtonChek = NewButton(page, "ButtonChek", tr("Про&верить"), {380, 124, 85, 25});
    Button54 = NewButton(page, "Button54", tr("Со&хранить"), {380, 154, 85, 25});
    // The check comes before its report; "!" empties the input, so it is last.
    const std::initializer_list<QWidget*> order = {MemoInput, ButtonRunDouble, ButtonStopDouble, ButtonChek,
                                                   Button54, MemoCheck, Button52};
    // Each call links one neighbour to the next, so seven widgets take six calls. The loop stops
    // when the next position is the end, and therefore needs a list with at least one entry.
    for (auto it = order.begin(); it + 1 != order.end(); ++it)
        setTabOrder(*it, *(it + 1));
}

void TMainForm::BuildTextOptionsPage(QWidget* page)
{
    QGroupBox* framing = NewBox(page, tr("Заголовок и окончание"), {4, 2, 461, 110});
    AddFramingRow(framing,
                  {"CBHeadTextNeed", QT_TRANSLATE_NOOP("TMainForm", "Формировать заголовок текста"), "RBStandartHead",
                   QT_TRANSLATE_NOOP("TMainForm", "стандартный (VVV=)"), "RBAnotherHead", "EDAnotherHead",
                   QT_TRANSLATE_NOOP("TMainForm", "Другой заголовок"), 18},
                  CBHeadTextNeed, RBStandartHead, RBAnotherHead, EDAnotherHead);
    AddFramingRow(framing,
                  {"CBCodaTextNeed", QT_TRANSLATE_NOOP("TMainForm", "Формировать окончание текста"), "RBStandartCoda",
                   QT_TRANSLATE_NOOP("TMainForm", "стандартный (AR)"), "RBAnotherCoda", "EDAnotherCoda",
                   QT_TRANSLATE_NOOP("TMainForm", "Другое окончание"), 62},
                  CBCodaTextNeed, RBStandartCoda, RBAnotherCoda, EDAnotherCoda);
    // All four framing buttons have the same parent box. Without separate groups, choosing the
    // header text would uncheck the choice made for the ending.
    Pair(this, RBStandartHead, RBAnotherHead);
    Pair(this, RBStandartCoda, RBAnotherCoda);

    QGroupBox* symbols = NewBox(page, tr("Набор символов"), {4, 116, 461, 110});
    RBAllSymbol = NewRadioButton(symbols, "RBAllSymbol", tr("все символы"), {8, 20, 130, 20});
    RBSelSymbol = NewRadioButton(symbols, "RBSelSymbol", tr("только указанные"), {8, 42, 130, 20});
    Pair(this, RBAllSymbol, RBSelSymbol);
    MemoSymbols = NewMemo(symbols, "MemoSymbols", {142, 16, 311, 86}, false);
    MemoSymbols->setAccessibleName(tr("Набор символов"));
}

void TMainForm::BuildProtocolPage(QWidget* page)
{
    CompProtocol = NewMemo(page, "CompProtocol", {4, 4, 461, 190}, true);
    // Read-only rather than disabled: a long protocol can be scrolled and read.
    CompProtocol->setReadOnly(true);
    CompProtocol->setAccessibleName(tr("Протокол соревнования"));
    SaveProtocol = NewButton(page, "SaveProtocol", tr("Со&хранить"), {372, 199, 93, 25});
}

void TMainForm::BuildStatisticsPage(QWidget* page)
{
    // The three pointers are dereferenced here, so history_, dialogs_ and reporter_ must be set
    // before this page is built.
    Statistics = new StatisticsPage(*history_, *dialogs_, *reporter_, page);
    Statistics->setObjectName(QStringLiteral("Statistics"));
    Statistics->setGeometry(0, 0, 469, 230);
}

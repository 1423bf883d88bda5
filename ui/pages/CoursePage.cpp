// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/CoursePage.h"

#include "common/Error.h"
#include "history/CourseRecord.h"
#include "history/HistoryStore.h"
#include "ui/form/CoreText.h"
#include "ui/form/FormMessages.h"
#include "ui/form/WindowMessages.h"
#include "ui/widgets/CourseChart.h"
#include "ui/widgets/ScoreCaption.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace zorvik::ui {

// Takes a learner through a Koch lesson, from choosing it to scoring it. Showing the page or
// changing the ladder fetches the stored lesson from the history, and ShowLadder and ShowLesson
// then refresh the range and the symbols. NewLesson makes the text and keeps it in sent_;
// CheckAttempt scores the received field against it, so a text must be started first. The verdict
// goes to RecordAttempt, which writes the history and redraws the chart, and leaves nextLesson_
// for TakeNextLesson.
CoursePage::CoursePage(const PageServices& services)
    : history_(services.history), messages_(services.messages), settings_(services.settings),
      CourseTabs(new QTabWidget(this)), CourseLadder(new QComboBox(this)), CourseLesson(new QSpinBox(this)), CourseMinutes(new QSpinBox(this)),
      CourseSymbols(new QLabel(this)), CourseStart(new QPushButton(tr("Начать урок"), this)),
      CourseReceived(new QPlainTextEdit(this)), CourseCheck(new QPushButton(tr("Проверить"), this)),
      CourseVerdict(new QLabel(this)), CourseNext(new QPushButton(tr("Следующий урок"), this)),
      CourseClimb(new CourseChart(this))
{
    // Indexed by the numeric value of ladder.id below, so the order must follow the LadderId
    // values, and a ladder with a further id needs a name here too.
    const QString ladderNames[] = {tr("Латиница, 40 знаков"), tr("Латиница, 41 знак"), tr("Кириллица"),
                                   tr("Цифры и знаки")};
    // The id travels as the item's data, which is what Ladder() reads back.
    for (const course::KochLadder& ladder : course::KochLadders())
        CourseLadder->addItem(ladderNames[static_cast<int>(ladder.id)], static_cast<int>(ladder.id));
    // The range goes before the value, because setValue clamps to the range in force.
    CourseMinutes->setRange(kLessonMinutesLimit.lowest, kLessonMinutesLimit.highest);
    CourseMinutes->setValue(kLessonMinutesLimit.defaultValue);
    // ShowLesson builds HTML with a bold tag, which needs the rich text format.
    CourseSymbols->setTextFormat(Qt::RichText);
    CourseVerdict->setWordWrap(true);
    CourseNext->setEnabled(false);
    for (auto [widget, name] : {std::pair<QWidget*, const char*>{CourseLadder, "CourseLadder"},
                                {CourseLesson, "CourseLesson"},
                                {CourseMinutes, "CourseMinutes"},
                                {CourseSymbols, "CourseSymbols"},
                                {CourseStart, "CourseStart"},
                                {CourseReceived, "CourseReceived"},
                                {CourseCheck, "CourseCheck"},
                                {CourseVerdict, "CourseVerdict"},
                                {CourseNext, "CourseNext"},
                                {CourseTabs, "CourseTabs"},
                                {CourseClimb, "CourseClimb"}})
        widget->setObjectName(QLatin1String(name));
    CourseLadder->setAccessibleName(tr("Лестница"));
    CourseLesson->setAccessibleName(tr("Урок"));
    CourseMinutes->setAccessibleName(tr("Минут"));
    CourseReceived->setAccessibleName(tr("Принятый текст"));

    auto* choices = new QGridLayout;
    choices->addWidget(new QLabel(tr("Лестница:"), this), 0, 0);
    choices->addWidget(CourseLadder, 0, 1);
    choices->addWidget(new QLabel(tr("Урок:"), this), 0, 2);
    choices->addWidget(CourseLesson, 0, 3);
    choices->addWidget(new QLabel(tr("Минут:"), this), 0, 4);
    choices->addWidget(CourseMinutes, 0, 5);
    choices->addWidget(new QLabel(tr("Знаки:"), this), 1, 0);
    choices->addWidget(CourseSymbols, 1, 1, 1, 5);
    choices->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CourseStart);
    buttons->addWidget(CourseCheck);
    buttons->addWidget(CourseNext);
    buttons->addStretch();
    // Made without a parent: addTab below hands it to the tab widget, which then owns it.
    auto* lesson = new QWidget;
    auto* layout = new QVBoxLayout(lesson);
    layout->setContentsMargins(4, 4, 4, 2);
    layout->setSpacing(3);
    layout->addLayout(choices);
    layout->addLayout(buttons);
    layout->addWidget(CourseReceived, 1);
    layout->addWidget(CourseVerdict);
    CourseTabs->setDocumentMode(true);
    CourseTabs->addTab(lesson, tr("Урок"));
    CourseTabs->addTab(CourseClimb, tr("Прогресс"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(2, 2, 2, 0);
    page->addWidget(CourseTabs);

    connect(CourseLadder, &QComboBox::currentIndexChanged, this, &CoursePage::LadderChanged);
    connect(CourseLesson, &QSpinBox::valueChanged, this, &CoursePage::ShowLesson);
    connect(CourseStart, &QPushButton::clicked, this, &CoursePage::StartClicked);
    connect(CourseCheck, &QPushButton::clicked, this, &CoursePage::CheckAttempt);
    connect(CourseNext, &QPushButton::clicked, this, &CoursePage::TakeNextLesson);
    // Gives the lesson box its range and the label its symbols without reading the history;
    // Shown() brings the stored lesson later.
    ShowLadder(1);
}

// The ladder is saved as its position in the box, not as its id, so changing the order of the
// ladders changes what a saved setting selects.
void CoursePage::ReadInto(TransmissionSettings& settings) const
{
    settings.CourseLadder = CourseLadder->currentIndex();
    settings.CourseMinutes = CourseMinutes->value();
}

// The history is read only once the page is shown.
void CoursePage::Apply(const TransmissionSettings& settings)
{
    {
        // Unblocked, the index change would run LadderChanged and read the history here.
        const QSignalBlocker quiet(CourseLadder);
        // A saved index outside the list is pulled to its nearest end: with four ladders, 7
        // becomes 3 and -1 becomes 0.
        CourseLadder->setCurrentIndex(std::clamp(settings.CourseLadder, 0, CourseLadder->count() - 1));
    }
    ShowLadder(1);
    CourseMinutes->setValue(settings.CourseMinutes);
}

// Being shown counts as a change of ladder, so a lesson chosen by hand gives way to the stored
// one.
void CoursePage::Shown()
{
    LadderChanged();
}

course::LadderId CoursePage::Ladder() const
{
    return static_cast<course::LadderId>(CourseLadder->currentData().toInt());
}

int CoursePage::Lesson() const
{
    return CourseLesson->value();
}

// Standings are matched by the ladder's name, not its id. If the history cannot be read, the error
// goes to the verdict line and the result is 1, as for a ladder without a standing.
int CoursePage::StoredLesson()
{
    const QString name = QString::fromLatin1(course::LadderOf(Ladder()).name);
    try {
        for (const history::LadderStanding& standing : history_.CourseStandings())
            if (standing.ladder == name)
                return standing.lesson;
    } catch (const Error& error) {
        // The lesson can still be chosen by hand.
        CourseVerdict->setText(WindowMessages::For(error));
    }
    return 1;
}

void CoursePage::LadderChanged()
{
    ShowLadder(StoredLesson());
    ShowClimb();
}

// When reading the attempts fails, Show is not reached and the chart keeps what it had.
void CoursePage::ShowClimb()
{
    try {
        CourseClimb->Show(history_.LessonAttempts(QString::fromLatin1(course::LadderOf(Ladder()).name)));
    } catch (const Error& error) {
        CourseVerdict->setText(WindowMessages::For(error));
    }
}

void CoursePage::ShowLadder(int lesson)
{
    const course::KochLadder& ladder = course::LadderOf(Ladder());
    {
        // setRange and setValue could each emit valueChanged and run ShowLesson halfway through.
        // The single call below also covers the case where the number stays the same but the
        // ladder, and so the symbols, differ.
        const QSignalBlocker quiet(CourseLesson);
        CourseLesson->setRange(1, ladder.LessonCount());
        CourseLesson->setValue(std::clamp(lesson, 1, ladder.LessonCount()));
    }
    ShowLesson();
}

// The lesson's symbols with the new one in bold.
void CoursePage::ShowLesson()
{
    const std::string_view symbols = course::LessonSymbols(course::LadderOf(Ladder()), Lesson());
    QString shown;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        // Each symbol is one byte of the core's text. Escaping keeps a symbol such as "<" from
        // being read as markup.
        const QString symbol = FromCore(std::string(symbols.substr(i, 1))).toHtmlEscaped();
        // Only the last symbol is bold and has no space after it: for the symbols KMR the label
        // gets "K M <b>R</b>".
        shown += i + 1 < symbols.size() ? symbol + QLatin1Char(' ') : QStringLiteral("<b>%1</b>").arg(symbol);
    }
    CourseSymbols->setText(shown);
    // The offer of a next lesson belonged to the earlier verdict, so showing a lesson withdraws
    // it.
    CourseNext->setEnabled(false);
}

// The window's settings with the lesson's speeds.
TransmissionSettings CoursePage::LessonSettings() const
{
    // A copy, so that the window's own record keeps its speeds.
    TransmissionSettings lesson = settings_();
    lesson.NumberSpeed = DigitsOf<3>(course::kLessonSpeedLimit.defaultValue);
    lesson.FarnsworthSpeed = course::kLessonFarnsworthLimit.defaultValue;
    return lesson;
}

CoursePage::LessonToSend CoursePage::NewLesson()
{
    const TransmissionSettings lesson = LessonSettings();
    const int speed = RenderSpeed(lesson, lesson.Speed());
    // The number of groups follows from the minutes and both render speeds, so the speeds have to
    // be worked out before the text is made.
    const int groups = course::LessonGroupCount(CourseMinutes->value(), speed, RenderFarnsworthSpeed(lesson, speed),
                                                course::kLessonGroupSize);
    sent_ = course::LessonText(course::LadderOf(Ladder()), Lesson(), lesson.Number, groups, course::kLessonGroupSize);
    // The old verdict and reception belong to the previous text; the focus lets the learner type
    // as soon as sending begins.
    CourseVerdict->clear();
    CourseReceived->clear();
    CourseReceived->setFocus();
    return {lesson, sent_, speed};
}

void CoursePage::CheckAttempt()
{
    const std::string received = ToCore(CourseReceived->toPlainText());
    if (sent_.empty()) {
        CourseVerdict->setText(tr("Сначала начните урок."));
        return;
    }
    // Input without a single sendable symbol is turned away here, so it is neither scored nor
    // recorded as an attempt.
    if (SendableSymbols(received).empty()) {
        CourseVerdict->setText(tr("Поле приёма пусто: введите то, что услышали."));
        return;
    }
    const course::KochLadder& ladder = course::LadderOf(Ladder());
    const course::LessonVerdict verdict = course::JudgeLesson(ladder, Lesson(), ScoreReception(sent_, received));
    const QString percent = PercentText(verdict.permilleRight);
    QStringList failed;
    for (const course::FailedSymbol& symbol : verdict.failedSymbols)
        failed << FromCore(std::string(1, symbol.symbol));
    // Tested before passed, so that the end of the ladder is not announced with a next lesson.
    if (verdict.ladderCompleted)
        CourseVerdict->setText(tr("Урок пройден (%1 %) — лестница пройдена до конца").arg(percent));
    else if (verdict.passed)
        CourseVerdict->setText(tr("Урок пройден — следующий урок: %1 (%2 %)").arg(verdict.nextLesson).arg(percent));
    else
        CourseVerdict->setText(
            tr("Урок не пройден (%1 %). Ошибки в знаках: %2").arg(percent, failed.join(QStringLiteral(", "))));
    nextLesson_ = verdict.nextLesson;
    CourseNext->setEnabled(verdict.passed && !verdict.ladderCompleted);
    const TransmissionSettings lesson = LessonSettings();
    const int speed = RenderSpeed(lesson, lesson.Speed());
    RecordAttempt({ladder.id, speed, RenderFarnsworthSpeed(lesson, speed), sent_, received, verdict});
}

// The check and its lesson are stored in one call, and the chart is redrawn after it so that it
// includes the new attempt. A failure goes to the messages, which leaves the verdict on the page
// readable.
void CoursePage::RecordAttempt(const course::LessonAttempt& attempt)
{
    try {
        const history::CourseAttemptRecord record = history::MakeCourseAttemptRecord(LessonSettings(), attempt);
        history_.AddLessonAttempt(record.check, record.lesson);
        ShowClimb();
    } catch (const Error& error) {
        messages_.Show(WindowMessages::For(error));
    }
    // Asked for after success and failure alike, since it stands outside the try block.
    if (const auto notice = history_.TakeNotice())
        messages_.Show(WindowMessages::For(*notice));
}

// Setting the value is enough to refresh the page: valueChanged runs ShowLesson, which shows the
// new symbols and disables this button again.
void CoursePage::TakeNextLesson()
{
    CourseLesson->setValue(nextLesson_);
    CourseReceived->clear();
}

} // namespace zorvik::ui

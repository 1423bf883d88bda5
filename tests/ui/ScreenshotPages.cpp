// SPDX-License-Identifier: GPL-3.0-or-later
// Shows every page of the main window in turn and saves it as a PNG:
//   zorvik_screenshots FOLDER [ru|en [HISTORY]]
// in the window's language given (Russian when none is).
// The window runs on scripted players; one text is generated and checked
// first so that the text and reception pages show something. The page
// «Статистика» shows a copy of the history file given, with the
// competitions' best speeds; the file itself is left as it was.
#include "WindowFixture.h"

#include "callsigns/CallsignGenerator.h"
#include "common/Cp1251.h"
#include "ui/form/CoreText.h"
#include "ui/form/Language.h"
#include "ui/pages/CallsignsPage.h"
#include "ui/pages/CoursePage.h"
#include "ui/widgets/ProgressChart.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextStream>
#include <QXYSeries>

#include <iterator>
#include <string_view>

namespace {

// The callsign ladder under way: five calls answered, the fourth wrong.
void AnswerFiveCalls(WindowFixture& window)
{
    window.Find<zorvik::ui::CallsignsPage>("TabSheetCalls")->StartLadder();
    const std::vector<std::string> calls =
        zorvik::GenerateCalls(5, window.form.ReadSettings().Number, {zorvik::CallRegion::World, true});
    auto* copy = window.Find<QLineEdit>("LadderCopy");
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const QString call = zorvik::ui::FromCore(calls[i]);
        copy->setText(i == 3 ? call.chopped(1) : call);
        QTest::keyClick(copy, Qt::Key_Return);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::optional<zorvik::ui::Language> language =
        zorvik::ui::ChooseLanguage(argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("ru"), {});
    if (argc < 2 || argc > 4 || !language) {
        QTextStream(stderr) << "usage: zorvik_screenshots FOLDER [ru|en [HISTORY]]\n";
        return 2;
    }
    const zorvik::ui::WindowTranslation translation(*language);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        QTextStream(stderr) << "cannot create " << folder.path() << "\n";
        return 1;
    }

    // Cyrillic at 100 characters per minute, as the sample history's
    // listener has come to receive, so that today's check sits on its line.
    SettingsFile settingsFile;
    {
        QSettings file(settingsFile.path, QSettings::IniFormat);
        zorvik::TransmissionSettings settings;
        settings.MorseTextType = 1;
        settings.NumberSpeed = {1, 0, 0};
        // The band page shows the evening on 40 m.
        settings.band = zorvik::band::FindPreset("evening40")->settings;
        zorvik::SettingsStore(file).Save(settings);
    }
    WindowFixture window(settingsFile.path);
    if (argc == 4 && !QFile::copy(QString::fromLocal8Bit(argv[3]), window.history.Path())) {
        QTextStream(stderr) << "cannot copy the history " << argv[3] << "\n";
        return 1;
    }
    window.Find<QCheckBox>("ShowCompetitions")->setChecked(true);
    window.form.show();
    if (!QTest::qWaitForWindowExposed(&window.form)) {
        QTextStream(stderr) << "the window was not shown\n";
        return 1;
    }
    window.form.ButtonRunClick();
    window.textPlayer.Advance(400);
    window.form.TrainTimerTimer();
    // The text received with two symbols misheard.
    QString received = ControlOf<QPlainTextEdit>(window.form, "MemoText")->toPlainText();
    for (const int at : {7, 20})
        received[at] = received[at] == QChar(u'Е') ? QChar(u'Т') : QChar(u'Е');
    ControlOf<QPlainTextEdit>(window.form, "MemoInput")->setPlainText(received);
    window.form.ButtonChekClick();

    const char* files[] = {"1-panel", "2-text", "3-competition", "4-settings", "5-reception", "6-text-options",
                           "7-protocol", "8-statistics", "9-course", "10-band", "11-callsigns"};
    const int coursePage = 8;
    if (ControlOf<zorvik::ui::PageControl>(window.form, "PageControl1")->count() != std::ssize(files)) {
        QTextStream(stderr) << "the window has " << ControlOf<zorvik::ui::PageControl>(window.form, "PageControl1")->count() << " pages, not "
                            << std::size(files) << "\n";
        return 1;
    }
    const auto save = [&](const char* file) {
        QTest::qWait(50);
        const QString path = folder.filePath(QString::fromLatin1(file) + QStringLiteral(".png"));
        if (window.form.grab().save(path))
            return true;
        QTextStream(stderr) << "cannot write " << path << "\n";
        return false;
    };
    for (int page = 0; page < ControlOf<zorvik::ui::PageControl>(window.form, "PageControl1")->count(); ++page) {
        ControlOf<zorvik::ui::PageControl>(window.form, "PageControl1")->SetCurrentIndex(page);
        if (QLatin1String(files[page]) == QLatin1String("11-callsigns"))
            AnswerFiveCalls(window);
        if (std::string_view(files[page]) == "8-statistics") {
            // The newest check chosen, as hovering over it shows it.
            auto* chart = ControlOf<zorvik::ui::ProgressChart>(window.form, "ProgressChart");
            chart->Choose(static_cast<QXYSeries*>(chart->chart()->series().front())->count() - 1);
        }
        if (page == coursePage) {
            // A lesson sent and received with one symbol misheard: the verdict.
            window.form.CourseStartClick();
            QString lesson = QString::fromStdString(
                zorvik::Cp1251ToUtf8(ControlOf<zorvik::ui::CoursePage>(window.form, "TabSheet10")->SentText()));
            lesson[3] = lesson[3] == QLatin1Char('K') ? QLatin1Char('M') : QLatin1Char('K');
            ControlOf<QPlainTextEdit>(window.form, "CourseReceived")->setPlainText(lesson);
            QTest::mouseClick(ControlOf<QPushButton>(window.form, "CourseCheck"), Qt::LeftButton);
        }
        if (!save(files[page]))
            return 1;
    }
    // The aligned view of the same text with a symbol dropped as well: it
    // marks the dropped symbol alone.
    received.remove(12, 1);
    ControlOf<QPlainTextEdit>(window.form, "MemoInput")->setPlainText(received);
    window.form.ButtonChekClick();
    ControlOf<zorvik::ui::PageControl>(window.form, "PageControl1")->SetCurrentIndex(4);
    ControlOf<QCheckBox>(window.form, "AlignedReport")->setChecked(true);
    if (!save("5-reception-aligned"))
        return 1;
    // The course's climb: the attempt checked on its page on the chart.
    ControlOf<zorvik::ui::PageControl>(window.form, "PageControl1")->SetCurrentIndex(coursePage);
    ControlOf<QTabWidget>(window.form, "CourseTabs")->setCurrentIndex(1);
    return save("9-course-progress") ? 0 : 1;
}

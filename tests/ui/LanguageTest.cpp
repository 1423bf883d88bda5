// SPDX-License-Identifier: GPL-3.0-or-later
// The window's two languages: which one the desktop or --lang chooses, the
// English window with captions that fit, Qt's own dialogs in the window's
// language, and messages whole in one language.
#include "WindowFixture.h"

#include "common/Error.h"
#include "ui/form/Language.h"
#include "ui/form/WindowMessages.h"
#include "ui/pages/CompetitionPage.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSettings>
#include <QTimer>
#include <QPlainTextEdit>
#include <QSlider>

using zorvik::ui::Language;
using zorvik::ui::WindowTranslation;

// Checks the choice between Russian and English and then that windows, dialogs and messages keep
// to the chosen one. A WindowTranslation object switches the language for as long as it lives, and
// Russian is back when it is gone. Tests that need a given language therefore create it as a named
// local first and build the window, dialog or message after it. The class has no shared window, so
// each test that needs one opens its own. The declarations here let the test tables carry the
// language, the optional choice and the competition status.
Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(std::optional<Language>)
Q_DECLARE_METATYPE(zorvik::CompetitionStatus)

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void theLanguageIsChosen_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<std::optional<Language>>("chosen");
        // The column holds an optional, and Qt Test wants the streamed type to match the column's
        // exactly, so the values are made optional here.
        const std::optional<Language> russian = Language::Russian, english = Language::English;
        QTest::newRow("English desktop") << "" << QStringList{"en-GB", "en"} << english;
        QTest::newRow("Russian desktop") << "" << QStringList{"ru-RU", "ru"} << russian;
        // A desktop with neither language gets Russian.
        QTest::newRow("no translation") << "" << QStringList{"de-DE", "de"} << russian;
        // The list is taken in order of preference: German is passed over, en-US matches by its
        // language part, and the later ru is not reached.
        QTest::newRow("first language we have") << "" << QStringList{"de-DE", "en-US", "ru"} << english;
        QTest::newRow("nothing known") << "" << QStringList{} << russian;
        // An explicit code wins over the desktop's list. The next row shows that its case does not
        // matter.
        QTest::newRow("--lang ru over English") << "ru" << QStringList{"en-US"} << russian;
        QTest::newRow("--lang EN over Russian") << "EN" << QStringList{"ru-RU"} << english;
        // An unknown code gives no language at all. It does not fall back to Russian, as the same
        // desktop does when no code is given.
        QTest::newRow("--lang de") << "de" << QStringList{"de-DE"} << std::optional<Language>();
    }
    void theLanguageIsChosen()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, desktop);
        QFETCH(std::optional<Language>, chosen);
        QCOMPARE(zorvik::ui::ChooseLanguage(code, desktop), chosen);
    }

    void theEnglishWindowSpeaksEnglishAndFits()
    {
        // The object needs a name: an unnamed temporary would be destroyed at the end of this line
        // and the window would come up in Russian.
        const WindowTranslation english(Language::English);
        QCOMPARE(zorvik::ui::WindowLanguage(), Language::English);
        WindowFixture window;
        TMainForm& form = window.form;
        // The spaces around some captions belong to the text and are compared exactly.
        const QString tabs[] = {"Panel", "    Text    ", "Competition", " Settings ", "Reception", "Text options",
                                "Protocol"};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(ControlOf<zorvik::ui::PageControl>(form, "PageControl1")->Tab(i)->text(), tabs[i]);
        QCOMPARE(ControlOf<QPushButton>(form, "ButtonRun")->text(), QStringLiteral("&Start"));
        QCOMPARE(ControlOf<QPushButton>(form, "ButtonChek")->text(), QStringLiteral("&Check"));
        QCOMPARE(window.IndicatorText(zorvik::Indicator::TextType), QStringLiteral("L"));
        // Label11 is only the display inside the cell. The accessible name and value belong to the
        // cell, which is its parent.
        QAccessibleInterface* textType = QAccessible::queryAccessibleInterface(window.Find("Label11")->parentWidget());
        QCOMPARE(textType->text(QAccessible::Name), QStringLiteral("Text type"));
        QCOMPARE(textType->text(QAccessible::Value), QStringLiteral("L"));
        // One step up from the default program 70, so the instrument name is seen to change in
        // English as well.
        window.Click("Button25");
        QCOMPARE(ControlOf<QLabel>(form, "InstrumentName")->text(), QStringLiteral("71 Clarinet"));
        // Note 72 is three semitones above the 440 Hz of note 69: 440 times 2 to the power 3/12 is
        // about 523.25, shown as 523 Hz.
        ControlOf<QSlider>(form, "TrackBar1")->setValue(72);
        QCOMPARE(ControlOf<QLabel>(form, "ToneName")->text(), QStringLiteral("C5, 523 Hz"));
        window.Click("CompRun");
        // The status line is written while the window is open, so it tests texts made at run time
        // and not just the captions set at the start.
        QCOMPARE(ControlOf<QLabel>(form, "Label48")->text(), QStringLiteral("Training text at speed 10"));
        window.Click("CompStop");
        QCOMPARE(ControlOf<QLabel>(form, "Label48")->text(), QStringLiteral("Competition stopped"));
        // Collects the captions that do not fit their place. The names are joined into the failure
        // message, so one run shows them all.
        const QStringList clipped = ClippedCaptions(form);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
    }

    void russianIsTheWindowsOwnLanguage()
    {
        {
            // Lives only to the closing brace. What follows proves that its end restores Russian,
            // both in the reported language and in a window built afterwards.
            const WindowTranslation english(Language::English);
        }
        QCOMPARE(zorvik::ui::WindowLanguage(), Language::Russian);
        WindowFixture window;
        QCOMPARE(ControlOf<QPushButton>(window.form, "ButtonRun")->text(), QStringLiteral("&Пуск"));
    }

    void qtsOwnDialogsFollowTheWindow_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("Russian") << Language::Russian << "Открыть" << "Отмена";
        QTest::newRow("English") << Language::English << "Open" << "Cancel";
    }
    void qtsOwnDialogsFollowTheWindow()
    {
        QFETCH(Language, language);
        QFETCH(QString, open);
        QFETCH(QString, cancel);
        // Installed before the dialog is built, so that Qt's own button texts are covered too.
        const WindowTranslation translation(language);
        QFileDialog dialog;
        // A native dialog is drawn by the platform and has no Qt button box to find, so Qt's own
        // version is forced.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        // Drops the mnemonic mark, which may sit at any letter and is no part of the word
        // compared.
        const auto shown = [](QAbstractButton* button) { return button->text().remove(QLatin1Char('&')); };
        QCOMPARE(shown(buttons->button(QDialogButtonBox::Open)), open);
        QCOMPARE(shown(buttons->button(QDialogButtonBox::Cancel)), cancel);
    }

    // The program's own file dialog: its list in the window's language too,
    // and the second time it opens in the folder the first one was used in.
    void theFileDialogFollowsTheWindowAndRemembersItsFolder_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("folderType");
        QTest::addColumn<QString>("size");
        // The file below has 2048 bytes, which is 2 times 1024 and so 2.00 KiB. Russian writes the
        // decimal sign as a comma, so the number format is tested along with the unit.
        QTest::newRow("Russian") << Language::Russian << "Папка" << "2,00 КиБ";
        QTest::newRow("English") << Language::English << "Folder" << "2.00 KiB";
    }
    void theFileDialogFollowsTheWindowAndRemembersItsFolder()
    {
        QFETCH(Language, language);
        QFETCH(QString, folderType);
        QFETCH(QString, size);
        const WindowTranslation translation(language);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub")));
        const QString text = folder.filePath(QStringLiteral("a.txt"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(2048, 'E')) == 2048);
        // Closing flushes the bytes, so the dialog's list finds the full size on disk.
        file.close();
        QTemporaryDir config;
        // The memory of the last folder is kept in a settings file inside a temporary directory,
        // so the test starts with nothing remembered and leaves the user's own settings alone.
        QSettings memory(config.filePath(QStringLiteral("Zorvik.conf")), QSettings::IniFormat);
        zorvik::ui::QtFileDialogs dialogs(&memory);

        QString startedIn;
        QStringList shown;
        // Answers the next dialog with `chosen`, once its list is read.
        const auto answer = [&](const QString& chosen) {
            // OpenText and SaveText block in the dialog's own event loop, so the answer is queued
            // beforehand and runs inside that loop. `chosen` is copied because the timer fires
            // after this lambda has returned, when its reference parameter is gone.
            QTimer::singleShot(0, [&, chosen] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                // Read before the next line moves the dialog elsewhere; this is the folder the
                // dialog chose for itself.
                startedIn = dialog->directory().absolutePath();
                dialog->setDirectory(folder.path());
                auto* files = dialog->findChild<QFileSystemModel*>();
                // The view shows a proxy model laid over the file system model. Texts are read
                // through the proxy, so they are the ones the user sees.
                QAbstractItemModel* list = dialog->proxyModel();
                const auto shownOf = [&](const QString& path, int column) {
                    // The path is looked up in the source model and mapped to the proxy for its
                    // row. The wanted column is then taken under the mapped parent folder. In
                    // QFileSystemModel column 1 is the size and column 2 the type.
                    return list->index(dialog->proxyModel()->mapFromSource(files->index(path)).row(), column,
                                       dialog->proxyModel()->mapFromSource(files->index(folder.path())))
                        .data()
                        .toString();
                };
                // The file system model fills its list in the background, so the rows may be
                // missing at first. A non-empty type for the subfolder is the sign that they have
                // arrived. If the wait runs out, the comparison of `shown` fails.
                QTest::qWaitFor([&] { return !shownOf(folder.filePath(QStringLiteral("sub")), 2).isEmpty(); });
                shown = QStringList{shownOf(folder.filePath(QStringLiteral("sub")), 2), shownOf(text, 1)};
                dialog->selectFile(chosen);
                // QFileDialog declares accept as protected, while QDialog has it public. The call
                // through the base is still virtual, so the file dialog's own version runs and
                // takes the selected file.
                static_cast<QDialog*>(dialog)->accept();
            });
        };
        answer(text);
        QCOMPARE(dialogs.OpenText(nullptr), text);
        // With nothing remembered the first dialog starts in the home folder.
        QCOMPARE(startedIn, QDir::homePath());
        QCOMPARE(shown, (QStringList{folderType, size}));
        answer(text);
        QCOMPARE(dialogs.OpenText(nullptr), text);
        // The second dialog starts in the folder of the file chosen before. Both paths are made
        // absolute, so the comparison does not depend on how they are written.
        QCOMPARE(startedIn, QDir(folder.path()).absolutePath());
        // Another window's dialogs read the same memory.
        zorvik::ui::QtFileDialogs later(&memory);
        const QString saved = folder.filePath(QStringLiteral("b.txt"));
        answer(saved);
        // Opening and saving share the remembered folder: a new object over the same settings,
        // asked to save, starts where the last open ended.
        QCOMPARE(later.SaveText(nullptr, QStringLiteral("*.txt")), saved);
        QCOMPARE(startedIn, QDir(folder.path()).absolutePath());
    }

    // A folder is refused with an English detail from the window; a Russian
    // message leaves it out rather than mix the languages.
    void messagesComeWholeInTheWindowsLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("absent");
        // Each row names a piece that must appear and a piece of the other language that must not,
        // so a mixed message fails even when its first part is right.
        QTest::newRow("Russian") << Language::Russian << "Не удалось прочитать файл" << "folder";
        QTest::newRow("English") << Language::English << "a folder, not a file" << "Не удалось";
    }
    void messagesComeWholeInTheWindowsLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, present);
        QFETCH(QString, absent);
        const WindowTranslation translation(language);
        QTemporaryDir folder;
        WindowFixture window;
        // The scripted dialog hands back a folder where the window expects a file, so reading it
        // fails.
        window.dialogs.answer = folder.path();
        window.Click("ButtonOpen");
        // One failure must give exactly one message.
        QCOMPARE(window.reporter.messages.size(), 1);
        const QString message = window.reporter.messages.constFirst();
        QVERIFY2(message.contains(present) && !message.contains(absent), qPrintable(message));
        // The path has to be in the message in both languages, since it tells the user which
        // choice failed.
        QVERIFY2(message.contains(folder.path()), qPrintable(message));
    }

    // Where a damaged history went is a file's name, kept in either language.
    // The competition core says where it stands; the page writes the line.
    void everyCompetitionStatusLineInBothLanguages_data()
    {
        using zorvik::CompetitionPhase;
        QTest::addColumn<zorvik::CompetitionStatus>("status");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        QTest::newRow("training") << zorvik::CompetitionStatus{CompetitionPhase::Training, 70}
                                  << "Идет тренировочный текст со скоростью 70" << "Training text at speed 70";
        // The fields are phase, speed, number of the text and seconds left. Number 1 selects the
        // wording for the first text, and the line shows the 59 seconds but not the speed.
        QTest::newRow("before the first text")
            << zorvik::CompetitionStatus{CompetitionPhase::Pause, 70, 1, 59} << "Идет пауза перед первым текстом 59 с"
            << "Pause before the first text: 59 s";
        // From text number 2 on the general wording is used, here with 1 second left.
        QTest::newRow("before a later text")
            << zorvik::CompetitionStatus{CompetitionPhase::Pause, 80, 2, 1} << "Идет пауза перед текстом 1 с"
            << "Pause before the next text: 1 s";
        // While a text runs only its speed is shown; the text number 6 does not appear.
        QTest::newRow("text") << zorvik::CompetitionStatus{CompetitionPhase::Text, 120, 6}
                              << "Идет текст со скоростью 120" << "Text at speed 120";
        QTest::newRow("completed") << zorvik::CompetitionStatus{CompetitionPhase::Completed}
                                   << "Соревнования завершены" << "Competition finished";
        QTest::newRow("stopped") << zorvik::CompetitionStatus{CompetitionPhase::Stopped}
                                 << "Соревнования остановлены" << "Competition stopped";
    }
    void everyCompetitionStatusLineInBothLanguages()
    {
        QFETCH(zorvik::CompetitionStatus, status);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        // Called first with no translation, which gives Russian, and again once the English one
        // exists. The same status gives both lines, so the language is looked up at each call and
        // is not stored in the status.
        QCOMPARE(zorvik::ui::CompetitionStatusLine(status), russian);
        const WindowTranslation translation(Language::English);
        QCOMPARE(zorvik::ui::CompetitionStatusLine(status), english);
    }

    void theNoticeOfAMovedHistoryNamesBothFiles_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("present");
        QTest::newRow("Russian") << Language::Russian << "перенесена в";
        QTest::newRow("English") << Language::English << "was moved to";
    }
    void theNoticeOfAMovedHistoryNamesBothFiles()
    {
        QFETCH(Language, language);
        QFETCH(QString, present);
        const WindowTranslation translation(language);
        // The Cyrillic file name checks that a path outside ASCII survives the conversion from
        // UTF-8 into the message.
        const std::string path = "/home/user/.local/share/история.sqlite";
        // The new name is the old path with a suffix, so a message that contains it in full
        // contains the old path as well.
        const std::string movedTo = path + ".damaged-20260101-120000";
        // The error is built by hand, so no damaged history or real file is needed to get the
        // notice.
        const QString message = zorvik::ui::WindowMessages::For(
            zorvik::Error(zorvik::ErrorKind::HistoryMovedAside, path, movedTo));
        QVERIFY2(message.contains(present), qPrintable(message));
        QVERIFY2(message.contains(QString::fromStdString(movedTo)), qPrintable(message));
    }
};

// As the Q_OBJECT class is defined in this source, its moc output is included after the main
// function.
QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"

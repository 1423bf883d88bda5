// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pages and controls as the user meets them: order, captions,
// names, hints, initial states, fonts, captions that fit, the enabling rules
// of the text options, the text source switch and the tab order.
#include "WindowFixture.h"

#include "ui/form/Language.h"
#include "ui/form/MidiNames.h"
#include "ui/widgets/TitleLabel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTextEdit>

using zorvik::ui::Language;
#include <iterator>

using zorvik::ui::PageControl;

// Puts Language into the meta-type system, through which addColumn and QFETCH carry the language
// column of everyNoteAndInstrumentFits.
Q_DECLARE_METATYPE(Language)

class PagesTest : public WindowTest {
    Q_OBJECT
private slots:
    // The two sizes hang together: the form's height less the page's is TabRows() times
    // TabHeight(). With three rows of tabs the form is 276 plus one tab height tall, while the
    // page keeps 276 less two, so an added row makes the window grow and never squeezes the
    // controls.
    void fixedClientAreaWithTitle()
    {
        // Every page has the area it is laid out for, 473 x 276 less two
        // rows of tabs, however many rows the tabs take below it.
        const PageControl* control = ControlOf<PageControl>(window->form, "PageControl1");
        QCOMPARE(control->PageRect().size(), QSize(473, 276 - 2 * control->TabHeight()));
        QCOMPARE(window->form.size(), QSize(473, 276 + (control->TabRows() - 2) * control->TabHeight()));
        // Equal minimum and maximum sizes leave the user nothing to resize.
        QCOMPARE(window->form.minimumSize(), window->form.maximumSize());
        QCOMPARE(window->form.windowTitle(), QStringLiteral("Zorvik"));
    }

    void thePagesInOrderWithTheirCaptions()
    {
        // Rows are matched to pages by index, so their order here is the expected order of the
        // tabs. The spaces around some captions are part of the caption and are compared too.
        const std::pair<const char*, const char*> pages[] = {
            {"TabSheet1", "Панель"},         {"TabSheet4", "    Текст    "}, {"TabSheet2", "Соревнование"},
            {"TabSheet3", " Настройка "},    {"TabSheet6", "Прием"},         {"TabSheet7", "Опции текста"},
            {"TabSheet8", "Протокол"},       {"TabSheet9", "Статистика"},    {"TabSheet10", "Курс"},
            {"TabSheetBand", "Эфир"},        {"TabSheetCalls", "Позывные"},
        };
        PageControl* control = ControlOf<zorvik::ui::PageControl>(window->form, "PageControl1");
        // The count is checked before the loop: a failed QCOMPARE returns from the test, so the
        // loop cannot read past the end of the table when a page is added.
        QCOMPARE(control->count(), static_cast<int>(std::size(pages)));
        for (int i = 0; i < control->count(); ++i) {
            QCOMPARE(control->widget(i)->objectName(), QString::fromLatin1(pages[i].first));
            QCOMPARE(control->Tab(i)->text(), QString::fromUtf8(pages[i].second));
        }
        QCOMPARE(control->currentIndex(), 0);
        // Index 4 is TabSheet6, the page that holds MemoInput. The check that the field is visible
        // shows that the click brought up the page itself and did not just move the index.
        QTest::mouseClick(control->Tab(4), Qt::LeftButton);
        QCOMPARE(control->currentIndex(), 4);
        QVERIFY(window->Find("MemoInput")->isVisible());
    }

    void theKeyboardChangesPagesToo()
    {
        PageControl* control = ControlOf<zorvik::ui::PageControl>(window->form, "PageControl1");
        // The key goes to the form and not to a tab, so the shortcut has to work at window level.
        QTest::keyClick(&window->form, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(control->currentIndex(), 1);
        QTest::keyClick(&window->form, Qt::Key_PageUp, Qt::ControlModifier);
        // The second Page Up starts from page 0 and must wrap round to the last page: 1, then 0,
        // then 10 with the present eleven pages.
        QTest::keyClick(&window->form, Qt::Key_PageUp, Qt::ControlModifier);
        const int last = control->count() - 1;
        QCOMPARE(control->currentIndex(), last);
        // Unlike the Ctrl shortcuts, the arrow key is meant for the tab button itself, so that
        // button gets both the focus and the key. Right on the last tab wraps to page 0.
        control->Tab(last)->setFocus();
        QTest::keyClick(control->Tab(last), Qt::Key_Right);
        QCOMPARE(control->currentIndex(), 0);
    }

    // Shift+Tab comes as Backtab from the desktop, as Tab with Shift from
    // some input methods; both step back, from wherever the focus is.
    void controlTabStepsBothWays_data()
    {
        // Keys and modifiers travel as plain integers, which need no meta-type of their own, and
        // are cast back where the key is sent.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("page");
        // MemoText is on page 1, so a step forward ends on page 2 and a step back on page 0. Both
        // forms of the backward key must give the same page.
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 2;
        QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << 0;
        QTest::newRow("Ctrl+Shift+Tab as Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier | Qt::ShiftModifier) << 0;
    }
    void controlTabStepsBothWays()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, page);
        PageControl* control = ControlOf<zorvik::ui::PageControl>(window->form, "PageControl1");
        QWidget* memo = window->Find("MemoText");
        window->ShowPageOf(memo);
        memo->setFocus();
        // The key is sent to the text field, a widget with its own use for Tab, so the page must
        // change although the focus is deep inside it.
        QTest::keyClick(memo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(control->currentIndex(), page);
    }

    void controlsCarryTheirCaptionsAndHints_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        // Each row is object name, caption and hint. An empty hint is a requirement as well: the
        // control must have no tooltip. The ampersand marks the shortcut letter and is returned by
        // text(), so moving it to another letter fails the row.
        const char* rows[][3] = {
            {"ButtonRun", "&Пуск", ""},
            {"ButtonStop", "&Стоп", ""},
            {"ButtonOpen", "&Открыть", ""},
            {"ButtonSave", "Со&хранить", ""},
            {"ButtonClear", "О&чистить", ""},
            {"TrainTextNeed", "формировать", "Выдать тренировочный текст перед первым контрольным"},
            {"CompRun", "&Пуск", ""},
            {"CompStop", "&Стоп", ""},
            {"ProtocolNeed", "Формировать протокол соревнования", ""},
            {"OurSystem", "Знаков в минуту", ""},
            {"ParisSystem", "PARIS", ""},
            {"Button36", "...", ""},
            {"Button41", "...", ""},
            {"ButtonRunDouble", "&Пуск", ""},
            {"ButtonStopDouble", "&Стоп", ""},
            {"Button52", "!", "Очистить поле ввода"},
            {"ButtonChek", "Про&верить", ""},
            {"Button54", "Со&хранить", ""},
            {"CBHeadTextNeed", "Формировать заголовок текста", ""},
            {"RBStandartHead", "стандартный (VVV=)", ""},
            {"RBAnotherHead", "другой", ""},
            {"CBCodaTextNeed", "Формировать окончание текста", ""},
            {"RBStandartCoda", "стандартный (AR)", ""},
            {"RBAnotherCoda", "другой", ""},
            {"RBAllSymbol", "все символы", ""},
            {"RBSelSymbol", "только указанные", ""},
            {"SaveProtocol", "Со&хранить", ""},
        };
        // The object name is also the tag of the row, so a failure names the control at once.
        for (const auto& row : rows)
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromUtf8(row[1])
                                  << QString::fromUtf8(row[2]);
    }
    void controlsCarryTheirCaptionsAndHints()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        // QAbstractButton is the common base of push buttons, check boxes and radio buttons, so
        // one lookup serves every row of the table.
        auto* button = window->Find<QAbstractButton>(name.toLatin1().constData());
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->toolTip(), hint);
    }

    void otherHintsAndNames()
    {
        QCOMPARE(window->Find("Label11")->toolTip(), QStringLiteral("Индикатор типа текста"));
        QCOMPARE(window->Find("MemoInput")->toolTip(), QStringLiteral("Поле ввода текста при приеме"));
        // These are checked for existence only. findChild returns null for a name that is not
        // there, and QVERIFY2 then prints that name. Renaming a control in the form breaks this
        // list and the lookups by name in the other tests.
        for (const char* name : {"Gauge1", "Gauge2", "MemoText", "MemoInput", "MemoCheck", "MemoSymbols",
                                 "CompProtocol", "TrackBar1", "RadioGroupTextType", "Label48", "EDAnotherHead",
                                 "EDAnotherCoda", "NoiseFile1", "NoiseFile4"})
            QVERIFY2(window->form.findChild<QWidget*>(QString::fromLatin1(name)), name);
    }

    void initialStates()
    {
        TMainForm& form = window->form;
        // No run has been started yet, so each of the three stop buttons has nothing to stop.
        QVERIFY(!ControlOf<QPushButton>(form, "ButtonStop")->isEnabled());
        QVERIFY(!ControlOf<QPushButton>(form, "ButtonStopDouble")->isEnabled());
        QVERIFY(!ControlOf<QPushButton>(form, "CompStop")->isEnabled());
        QVERIFY(ControlOf<QCheckBox>(form, "TrainTextNeed")->isChecked());
        QVERIFY(ControlOf<QRadioButton>(form, "OurSystem")->isChecked() && !ControlOf<QRadioButton>(form, "ParisSystem")->isChecked());
        QVERIFY(NoiseFileOf(form, 0)->isEnabled());
        // Only the first of the four noise file rows is open at the start; rows 1 to 3 are
        // disabled, which also keeps them out of the tab order.
        for (std::size_t row = 1; row < 4; ++row)
            QVERIFY(!NoiseFileOf(form, row)->isEnabled());
        // The protocol is read-only and yet enabled, so its text can still be selected and copied.
        QVERIFY(ControlOf<QPlainTextEdit>(form, "CompProtocol")->isEnabled() && ControlOf<QPlainTextEdit>(form, "CompProtocol")->isReadOnly());
        QVERIFY(ControlOf<QTextEdit>(form, "MemoCheck")->isReadOnly());
        QVERIFY(ControlOf<QLabel>(form, "Label48")->text().isEmpty());
        QCOMPARE(TextPageOf(form).TextSourceIndex(), 0);
        // The limits 40 and 110 are the same as those of the note loop in
        // everyNoteAndInstrumentFits. If the slider's range changes, that loop has to follow, or
        // some names go unmeasured.
        QCOMPARE(ControlOf<QSlider>(form, "TrackBar1")->minimum(), 40);
        QCOMPARE(ControlOf<QSlider>(form, "TrackBar1")->maximum(), 110);
        QCOMPARE(ControlOf<QSlider>(form, "TrackBar1")->value(), 73);
        QCOMPARE(ControlOf<QSlider>(form, "TrackBar1")->tickPosition(), QSlider::TicksBothSides);
        QCOMPARE(ControlOf<QSlider>(form, "TrackBar1")->tickInterval(), 2);
        // A gauge 6 pixels high has no room for the percentage that a QProgressBar can draw, so
        // its text must be off.
        for (QProgressBar* gauge : {ControlOf<QProgressBar>(form, "Gauge1"), ControlOf<QProgressBar>(form, "Gauge2")}) {
            QCOMPARE(gauge->size(), QSize(440, 6));
            QVERIFY(!gauge->isTextVisible());
        }
    }

    void memosUseTheMonospacedFontAndTheirColours()
    {
        TMainForm& form = window->form;
        // The list mixes QPlainTextEdit and QTextEdit, neither of which derives from the other, so
        // the memos are held as plain widgets; font and name are all the loop needs.
        const QWidget* memos[] = {ControlOf<QPlainTextEdit>(form, "MemoText"), ControlOf<QPlainTextEdit>(form, "MemoInput"), ControlOf<QTextEdit>(form, "MemoCheck"), ControlOf<QPlainTextEdit>(form, "MemoSymbols"), ControlOf<QPlainTextEdit>(form, "CompProtocol")};
        for (const QWidget* memo : memos) {
            // pixelSize() returns -1 for a font set in points, so this also requires the size to
            // be given in pixels, where it does not vary with the screen's DPI.
            QCOMPARE(memo->font().pixelSize(), 19);
            // QFontInfo describes the font that was really found, while QFont only repeats what
            // was asked for. A missing family replaced by a proportional one is caught here.
            QVERIFY2(QFontInfo(memo->font()).fixedPitch(), qPrintable(memo->objectName()));
        }
        for (const QWidget* dark : {static_cast<QWidget*>(ControlOf<QPlainTextEdit>(form, "MemoText")), static_cast<QWidget*>(ControlOf<QPlainTextEdit>(form, "CompProtocol"))}) {
            // The text colour is read from the Disabled group, where a style would usually grey
            // it: the text has to stay white on the dark ground even while the memo is disabled.
            QCOMPARE(dark->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::white));
            QCOMPARE(dark->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::gray));
        }
        QCOMPARE(window->Find("Label7")->font().pixelSize(), 24);
        QCOMPARE(window->Find<QLabel>("Label7")->palette().color(QPalette::Window), QColor(Qt::black));
    }

    // At every scale factor (this suite runs again at 2): no caption is
    // clipped by its control.
    void everyCaptionFits()
    {
        // The clipped captions are gathered first and reported together, so one failure shows all
        // of them and not just the first.
        const QStringList clipped = ClippedCaptions(window->form);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
    }

    // The words beside the tone and the program fit for every note and
    // every program, in either language.
    void everyNoteAndInstrumentFits_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("Russian") << Language::Russian;
        QTest::newRow("English") << Language::English;
    }
    void everyNoteAndInstrumentFits()
    {
        QFETCH(Language, language);
        // The translation must exist before the window is built under it. Locals are destroyed in
        // reverse order, so the window also goes before the translation does.
        const zorvik::ui::WindowTranslation translation(language);
        // A second window is needed because the fixture's own was made before this row chose its
        // language.
        WindowFixture translated;
        // contentsRect() leaves out the frame and margins, so the text is measured against the
        // room it is really drawn in. A text exactly as wide as that room still fits.
        const auto tooWide = [](const QLabel* label, const QString& text) {
            return QFontMetrics(label->font()).horizontalAdvance(text) > label->contentsRect().width();
        };
        QStringList clipped;
        const QLabel* instrument = translated.Find<QLabel>("InstrumentName");
        // MIDI program numbers take seven bits, so 0 to 127 covers every one.
        for (int program = 0; program <= 127; ++program)
            if (tooWide(instrument, zorvik::ui::InstrumentText(program)))
                clipped << zorvik::ui::InstrumentText(program);
        const QLabel* tone = translated.Find<QLabel>("ToneName");
        // Both ends are included, which makes 71 notes.
        for (int note = 40; note <= 110; ++note)
            if (tooWide(tone, zorvik::ui::ToneText(note)))
                clipped << zorvik::ui::ToneText(note);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
    }

    void textOptionsEnablingRules_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("controls");
        // Each row pairs a check box with the controls it governs: the two radio buttons and the
        // field for the user's own text.
        QTest::newRow("header") << "CBHeadTextNeed"
                                << QStringList{"RBStandartHead", "RBAnotherHead", "EDAnotherHead"};
        QTest::newRow("ending") << "CBCodaTextNeed"
                                << QStringList{"RBStandartCoda", "RBAnotherCoda", "EDAnotherCoda"};
    }
    void textOptionsEnablingRules()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, controls);
        // The order of the values matters: the box starts ticked, so the first click must clear it
        // and disable its three controls, and the second must tick it and enable them again.
        for (bool ticked : {false, true}) {
            window->Click(box.toLatin1().constData());
            QCOMPARE(window->Find<QCheckBox>(box.toLatin1().constData())->isChecked(), ticked);
            for (const QString& control : controls)
                QCOMPARE(window->Find(control.toLatin1().constData())->isEnabled(), ticked);
        }
    }

    void radioPairsTakeOppositeStates()
    {
        TMainForm& form = window->form;
        // Only the second button of the pair is clicked; the first has to release itself, as both
        // belong to one exclusive group.
        window->Click("RBAnotherHead");
        QVERIFY(ControlOf<QRadioButton>(form, "RBAnotherHead")->isChecked() && !ControlOf<QRadioButton>(form, "RBStandartHead")->isChecked());
        QVERIFY(ControlOf<QRadioButton>(form, "RBStandartCoda")->isChecked()); // the other pair is left alone
        window->Click("RBAnotherCoda");
        // The header pair is switched back after the ending pair was changed, so the two checks
        // below would fail if all four buttons shared one group.
        window->Click("RBStandartHead");
        QVERIFY(ControlOf<QRadioButton>(form, "RBStandartHead")->isChecked() && !ControlOf<QRadioButton>(form, "RBAnotherHead")->isChecked());
        QVERIFY(ControlOf<QRadioButton>(form, "RBAnotherCoda")->isChecked() && !ControlOf<QRadioButton>(form, "RBStandartCoda")->isChecked());
        // The settings read from the form must agree with the buttons: standard header, own
        // ending.
        QVERIFY(form.ReadSettings().framing.HeadStandard);
        QVERIFY(!form.ReadSettings().framing.CodaStandard);
    }

    void symbolSetEnabledOnlyWhenSelected()
    {
        TMainForm& form = window->form;
        QVERIFY(!ControlOf<QPlainTextEdit>(form, "MemoSymbols")->isEnabled());
        window->Click("RBSelSymbol");
        QVERIFY(ControlOf<QPlainTextEdit>(form, "MemoSymbols")->isEnabled());
        // The text is put in while the field is enabled, so that the next click can show that
        // disabling the field does not empty it.
        ControlOf<QPlainTextEdit>(form, "MemoSymbols")->setPlainText(QStringLiteral("АБВ"));
        window->Click("RBAllSymbol");
        QVERIFY(!ControlOf<QPlainTextEdit>(form, "MemoSymbols")->isEnabled());
        QCOMPARE(ControlOf<QPlainTextEdit>(form, "MemoSymbols")->toPlainText(), QStringLiteral("АБВ"));
        // A set of symbols is still in the field here, yet the settings must not ask for a
        // selection: the radio button decides, not the text.
        QVERIFY(!form.ReadSettings().selection.selectedOnly);
    }

    void typingOrClickingInTheTextMakesItManual_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("key") << true;
        QTest::newRow("mouse") << false;
    }
    void typingOrClickingInTheTextMakesItManual()
    {
        QFETCH(bool, byKey);
        TMainForm& form = window->form;
        window->ShowPageOf(ControlOf<QPlainTextEdit>(form, "MemoText"));
        QCOMPARE(TextPageOf(form).TextSourceIndex(), 0);
        if (byKey) {
            // A key without Shift arrives as a small letter, hence "a" and not "A" below.
            ControlOf<QPlainTextEdit>(form, "MemoText")->setFocus();
            QTest::keyClick(ControlOf<QPlainTextEdit>(form, "MemoText"), Qt::Key_A);
            QCOMPARE(ControlOf<QPlainTextEdit>(form, "MemoText")->toPlainText(), QStringLiteral("a"));
        } else {
            // In a scrolling text widget the viewport receives the mouse, so a click sent to the
            // memo itself would not act like the user's.
            QTest::mouseClick(ControlOf<QPlainTextEdit>(form, "MemoText")->viewport(), Qt::LeftButton);
        }
        // Either act alone moves the source from index 0 to 1, and the settings must then read
        // Manual.
        QCOMPARE(TextPageOf(form).TextSourceIndex(), 1);
        QCOMPARE(form.ReadSettings().textSource, zorvik::TextSource::Manual);
    }

    void textSourceItemsAndClear()
    {
        TMainForm& form = window->form;
        // Index -1 means that no item is chosen. The settings report it as None, a state apart
        // from Auto at index 0.
        TextPageOf(form).SetTextSourceIndex(-1);
        QCOMPARE(TextPageOf(form).TextSourceIndex(), -1);
        QCOMPARE(form.ReadSettings().textSource, zorvik::TextSource::None);
        TextPageOf(form).SetTextSourceIndex(0);
        QCOMPARE(form.ReadSettings().textSource, zorvik::TextSource::Auto);
        ControlOf<QPlainTextEdit>(form, "MemoText")->setPlainText(QStringLiteral("ABC"));
        window->Click("ButtonClear");
        QVERIFY(ControlOf<QPlainTextEdit>(form, "MemoText")->toPlainText().isEmpty());
        // The source is still automatic: neither text set by the program nor the clear button
        // counts as the user typing.
        QCOMPARE(TextPageOf(form).TextSourceIndex(), 0);
    }

    void tabOrderFollowsTheLayout_data()
    {
        QTest::addColumn<QString>("page");
        // The first name in a list is where the focus starts and the last is the page's own tab,
        // after which the round closes.
        QTest::addColumn<QStringList>("expected");
        // Indicator cells by their display's name; the arrows are no stops,
        // nor are the cells whose arrows are fixed.
        QTest::newRow("panel") << "TabSheet1"
                               << QStringList{"Label11", "Label2",  "Label3",  "Label4",    "Label5",
                                              "Label6",  "Label7",  "Label8",  "Label14",   "ButtonRun",
                                              "Label20", "Label47", "Label24", "Label25",   "Label28",
                                              "tab Панель"};
        QTest::newRow("competition") << "TabSheet2"
                                     << QStringList{"Label39", "Label40", "Label43", "Label44", "TrainTextNeed",
                                                    "CompRun", "ProtocolNeed", "tab Соревнование"};
        // Only OurSystem is listed of its pair, since Tab enters an exclusive group at its checked
        // button. Disabled fields take no focus, so NoiseFile1 is the only noise file here.
        QTest::newRow("settings") << "TabSheet3"
                                  << QStringList{"TrackBar1", "Label16", "Label17", "OurSystem", "NoiseFile1",
                                                 "Button36", "Button39", "Button40", "Button41", "TextVolume",
                                                 "NoiseVolume", "tab Настройка"};
        // ButtonStopDouble is missing because it starts disabled.
        QTest::newRow("reception") << "TabSheet6"
                                   << QStringList{"MemoInput", "ButtonRunDouble", "ButtonChek", "Button54",
                                                  "AlignedReport", "MemoCheck", "Button52", "tab Прием"};
        // Again one radio button stands for each pair, the checked one, and MemoSymbols is left
        // out because it is disabled until RBSelSymbol is chosen.
        QTest::newRow("text options")
            << "TabSheet7"
            << QStringList{"CBHeadTextNeed", "RBStandartHead", "EDAnotherHead", "CBCodaTextNeed", "RBStandartCoda",
                           "EDAnotherCoda", "RBAllSymbol", "ComboAutoText", "tab Опции текста"};
        QTest::newRow("callsigns") << "TabSheetCalls"
                                   << QStringList{"LadderSpeed", "LadderStep",  "LadderRegion", "LadderPortable",
                                                  "LadderList",  "LadderStart", "LadderCalls",  "tab Позывные"};
    }
    void tabOrderFollowsTheLayout()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, expected);
        QWidget* first = window->Find(expected.first().toLatin1().constData());
        window->ShowPageOf(first);
        // The lists name an indicator by its display label, but the cell around the label is what
        // takes the focus, so the label is swapped for its parent.
        if (auto* cell = qobject_cast<zorvik::ui::IndicatorCell*>(first->parentWidget()))
            first = cell;
        first->setFocus();
        // Turns the focused widget back into the name used in the lists. A tab is known by its
        // accessible name, which lacks the padding of its caption: "tab Настройка" for the caption
        // " Настройка ".
        const auto nameOf = [](QWidget* focus) {
            if (auto* cell = qobject_cast<zorvik::ui::IndicatorCell*>(focus))
                return cell->Display()->objectName();
            if (auto* tab = qobject_cast<zorvik::ui::PageTab*>(focus))
                return QStringLiteral("tab ") + tab->accessibleName();
            return focus->objectName();
        };
        QStringList visited;
        // Tab as the user would, until the focus comes round again.
        for (int step = 0; step < 60; ++step) {
            // The focus is read afresh on each step, since the Tab sent at the end of the last one
            // has moved it. The limit of 60 steps only guards against a round that never closes.
            QWidget* focus = QApplication::focusWidget();
            // A name seen before ends the walk without being added again, so each stop appears
            // once.
            if (!focus || visited.contains(nameOf(focus)))
                break;
            visited << nameOf(focus);
            // The key goes to the focused widget itself. A text field such as MemoInput therefore
            // has to pass Tab on and not insert it, or the walk ends there and the list comes out
            // short.
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        // Comparing whole lists catches a missing stop, an extra one and a changed order alike.
        QCOMPARE(visited, expected);
    }
};

QTEST_MAIN(PagesTest)
#include "PagesTest.moc"

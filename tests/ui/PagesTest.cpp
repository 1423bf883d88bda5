// The window's pages and controls as the user meets them: order, captions,
// names, hints, initial states, fonts, captions that fit, the enabling rules
// of the text options, the text source switch and the tab order.
#include "WindowFixture.h"

#include "ui/TitleLabel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>

using zorvik::ui::PageControl;

class PagesTest : public WindowTest {
    Q_OBJECT
private slots:
    void fixedClientAreaWithTitle()
    {
        QCOMPARE(window->form.size(), QSize(473, 276));
        QCOMPARE(window->form.minimumSize(), window->form.maximumSize());
        QCOMPARE(window->form.windowTitle(), QStringLiteral("Zorvik"));
    }

    void eightPagesInOrderWithTheirCaptions()
    {
        const std::pair<const char*, const char*> pages[] = {
            {"TabSheet1", "Панель"},         {"TabSheet4", "    Текст    "}, {"TabSheet2", "Соревнование"},
            {"TabSheet3", " Настройка "},    {"TabSheet6", "Прием"},         {"TabSheet7", "Опции текста"},
            {"TabSheet8", "Протокол"},       {"TabSheet9", "Статистика"},
        };
        PageControl* control = window->form.PageControl1;
        QCOMPARE(control->count(), 8);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(control->widget(i)->objectName(), QString::fromLatin1(pages[i].first));
            QCOMPARE(control->Tab(i)->text(), QString::fromUtf8(pages[i].second));
        }
        QCOMPARE(control->currentIndex(), 0);
        QTest::mouseClick(control->Tab(4), Qt::LeftButton);
        QCOMPARE(control->currentIndex(), 4);
        QVERIFY(window->Find("MemoInput")->isVisible());
    }

    void theKeyboardChangesPagesToo()
    {
        PageControl* control = window->form.PageControl1;
        QTest::keyClick(&window->form, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(control->currentIndex(), 1);
        QTest::keyClick(&window->form, Qt::Key_PageUp, Qt::ControlModifier);
        QTest::keyClick(&window->form, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(control->currentIndex(), 7);
        control->Tab(7)->setFocus();
        QTest::keyClick(control->Tab(7), Qt::Key_Right);
        QCOMPARE(control->currentIndex(), 0);
    }

    void controlsCarryTheirCaptionsAndHints_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        const char* rows[][3] = {
            {"ButtonRun", "Пуск", ""},
            {"ButtonStop", "Стоп", ""},
            {"ButtonOpen", "Открыть", ""},
            {"ButtonSave", "Сохранить", ""},
            {"ButtonClear", "Очистить", ""},
            {"TrainTextNeed", "формировать", "Выдать тренировочный текст перед первым контрольным"},
            {"CompRun", "Пуск", ""},
            {"CompStop", "Стоп", ""},
            {"ProtocolNeed", "Формировать протокол соревнования", ""},
            {"OurSystem", "Знаков в минуту", ""},
            {"ParisSystem", "PARIS", ""},
            {"Button36", "...", ""},
            {"Button41", "...", ""},
            {"ButtonRunDouble", "Пуск", ""},
            {"ButtonStopDouble", "Стоп", ""},
            {"Button52", "!", "Очистить поле ввода"},
            {"ButtonChek", "Проверить", ""},
            {"Button54", "Сохранить", ""},
            {"CBHeadTextNeed", "Формировать заголовок текста", ""},
            {"RBStandartHead", "стандартный (VVV=)", ""},
            {"RBAnotherHead", "другой", ""},
            {"CBCodaTextNeed", "Формировать окончание текста", ""},
            {"RBStandartCoda", "стандартный (AR)", ""},
            {"RBAnotherCoda", "другой", ""},
            {"RBAllSymbol", "все символы", ""},
            {"RBSelSymbol", "только указанные", ""},
            {"SaveProtocol", "Сохранить", ""},
        };
        for (const auto& row : rows)
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromUtf8(row[1])
                                  << QString::fromUtf8(row[2]);
    }
    void controlsCarryTheirCaptionsAndHints()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        auto* button = window->Find<QAbstractButton>(name.toLatin1().constData());
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->toolTip(), hint);
    }

    void otherHintsAndNames()
    {
        QCOMPARE(window->Find("Label11")->toolTip(), QStringLiteral("Индикатор типа текста"));
        QCOMPARE(window->Find("MemoInput")->toolTip(), QStringLiteral("Поле ввода текста при приеме"));
        for (const char* name : {"Gauge1", "Gauge2", "MemoText", "MemoInput", "MemoCheck", "MemoSymbols",
                                 "CompProtocol", "TrackBar1", "RadioGroupTextType", "Label48", "EDAnotherHead",
                                 "EDAnotherCoda", "NoiseFile1", "NoiseFile4"})
            QVERIFY2(window->form.findChild<QWidget*>(QString::fromLatin1(name)), name);
    }

    void initialStates()
    {
        TMainForm& form = window->form;
        QVERIFY(!form.ButtonStop->isEnabled());
        QVERIFY(!form.ButtonStopDouble->isEnabled());
        QVERIFY(!form.CompStop->isEnabled());
        QVERIFY(form.TrainTextNeed->isChecked());
        QVERIFY(form.OurSystem->isChecked() && !form.ParisSystem->isChecked());
        QVERIFY(form.NoiseFile[0]->isEnabled());
        for (std::size_t row = 1; row < 4; ++row)
            QVERIFY(!form.NoiseFile[row]->isEnabled());
        QVERIFY(!form.CompProtocol->isEnabled());
        QVERIFY(form.MemoCheck->isReadOnly());
        QVERIFY(form.Label48->text().isEmpty());
        QCOMPARE(form.TextSourceIndex(), 0);
        QCOMPARE(form.TrackBar1->minimum(), 40);
        QCOMPARE(form.TrackBar1->maximum(), 110);
        QCOMPARE(form.TrackBar1->value(), 73);
        QCOMPARE(form.TrackBar1->tickPosition(), QSlider::TicksBothSides);
        QCOMPARE(form.TrackBar1->tickInterval(), 2);
        for (QProgressBar* gauge : {form.Gauge1, form.Gauge2}) {
            QCOMPARE(gauge->size(), QSize(440, 6));
            QVERIFY(!gauge->isTextVisible());
        }
    }

    void memosUseTheMonospacedFontAndTheirColours()
    {
        TMainForm& form = window->form;
        const QWidget* memos[] = {form.MemoText, form.MemoInput, form.MemoCheck, form.MemoSymbols, form.CompProtocol};
        for (const QWidget* memo : memos) {
            QCOMPARE(memo->font().pixelSize(), 19);
            QVERIFY2(QFontInfo(memo->font()).fixedPitch(), qPrintable(memo->objectName()));
        }
        for (const QWidget* dark : {static_cast<QWidget*>(form.MemoText), static_cast<QWidget*>(form.CompProtocol)}) {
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
        QStringList clipped;
        auto check = [&](const QWidget* widget, const QString& text, int available, int availableHeight) {
            const QFontMetrics metrics(widget->font());
            if (metrics.horizontalAdvance(text) > available || metrics.height() > availableHeight)
                clipped << QStringLiteral("%1 «%2»").arg(widget->objectName(), text);
        };
        for (QLabel* label : window->form.findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height())
                    clipped << QStringLiteral("%1 «%2»").arg(label->objectName(), label->text());
                continue;
            }
            check(label, label->text(), label->contentsRect().width(), label->contentsRect().height());
        }
        for (QPushButton* button : window->form.findChildren<QPushButton*>())
            check(button, button->text(), button->width() - 8, button->height() - 4);
        for (QCheckBox* box : window->form.findChildren<QCheckBox*>()) {
            QStyleOptionButton option;
            option.initFrom(box);
            const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            check(box, box->text(), contents.width(), contents.height());
        }
        for (QRadioButton* radio : window->form.findChildren<QRadioButton*>()) {
            QStyleOptionButton option;
            option.initFrom(radio);
            const QRect contents = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
            check(radio, radio->text(), contents.width(), contents.height());
        }
        for (QGroupBox* box : window->form.findChildren<QGroupBox*>())
            check(box, box->title(), box->width() - 16, box->height());
        PageControl* control = window->form.PageControl1;
        for (int i = 0; i < control->count(); ++i)
            check(control->Tab(i), control->Tab(i)->text(), control->Tab(i)->width() - 6,
                  control->Tab(i)->height());
        // The widest codes and numbers the indicators can show.
        for (const char* code : {"ЦУ", "СМ", "---", "127", "16"})
            check(window->Find("Label17"), QString::fromUtf8(code), window->Find("Label17")->width(),
                  window->Find("Label17")->height());
        check(window->Find("Label7"), QStringLiteral("8"), window->Find("Label7")->width(),
              window->Find("Label7")->height());
        QVERIFY(window->form.Title->sizeHint().width() <= window->form.Title->width());
        QVERIFY(window->form.Title->sizeHint().height() <= window->form.Title->height());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
    }

    void textOptionsEnablingRules_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("controls");
        QTest::newRow("header") << "CBHeadTextNeed"
                                << QStringList{"RBStandartHead", "RBAnotherHead", "EDAnotherHead"};
        QTest::newRow("ending") << "CBCodaTextNeed"
                                << QStringList{"RBStandartCoda", "RBAnotherCoda", "EDAnotherCoda"};
    }
    void textOptionsEnablingRules()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, controls);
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
        window->Click("RBAnotherHead");
        QVERIFY(form.RBAnotherHead->isChecked() && !form.RBStandartHead->isChecked());
        QVERIFY(form.RBStandartCoda->isChecked()); // the other pair is left alone
        window->Click("RBAnotherCoda");
        window->Click("RBStandartHead");
        QVERIFY(form.RBStandartHead->isChecked() && !form.RBAnotherHead->isChecked());
        QVERIFY(form.RBAnotherCoda->isChecked() && !form.RBStandartCoda->isChecked());
        QVERIFY(form.Settings().framing.HeadStandard);
        QVERIFY(!form.Settings().framing.CodaStandard);
    }

    void symbolSetEnabledOnlyWhenSelected()
    {
        TMainForm& form = window->form;
        QVERIFY(!form.MemoSymbols->isEnabled());
        window->Click("RBSelSymbol");
        QVERIFY(form.MemoSymbols->isEnabled());
        form.MemoSymbols->setPlainText(QStringLiteral("АБВ"));
        window->Click("RBAllSymbol");
        QVERIFY(!form.MemoSymbols->isEnabled());
        QCOMPARE(form.MemoSymbols->toPlainText(), QStringLiteral("АБВ"));
        QVERIFY(!form.Settings().selection.selectedOnly);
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
        window->ShowPageOf(form.MemoText);
        QCOMPARE(form.TextSourceIndex(), 0);
        if (byKey) {
            form.MemoText->setFocus();
            QTest::keyClick(form.MemoText, Qt::Key_A);
            QCOMPARE(form.MemoText->toPlainText(), QStringLiteral("a"));
        } else {
            QTest::mouseClick(form.MemoText->viewport(), Qt::LeftButton);
        }
        QCOMPARE(form.TextSourceIndex(), 1);
        QCOMPARE(form.Settings().textSource, zorvik::TextSource::Manual);
    }

    void textSourceItemsAndClear()
    {
        TMainForm& form = window->form;
        form.SetTextSourceIndex(-1);
        QCOMPARE(form.TextSourceIndex(), -1);
        QCOMPARE(form.Settings().textSource, zorvik::TextSource::None);
        form.SetTextSourceIndex(0);
        QCOMPARE(form.Settings().textSource, zorvik::TextSource::Auto);
        form.MemoText->setPlainText(QStringLiteral("ABC"));
        window->Click("ButtonClear");
        QVERIFY(form.MemoText->toPlainText().isEmpty());
        QCOMPARE(form.TextSourceIndex(), 0);
    }

    void tabOrderFollowsTheLayout_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("panel") << "TabSheet1"
                               << QStringList{"Button19", "Button20", "Button3",  "Button4",  "Button5",  "Button6",
                                              "Button7",  "Button8",  "Button9",  "Button10", "Button12", "Button13",
                                              "Button14", "Button15", "Button16", "Button17", "Button21", "Button22",
                                              "ButtonRun", "Button18", "Button29", "Button49", "Button50", "Button31",
                                              "Button30", "Button32", "Button33", "Button35", "Button34"};
        QTest::newRow("competition") << "TabSheet2"
                                     << QStringList{"Button1", "Button2", "Button26", "Button27", "Button43",
                                                    "Button44", "Button45", "Button46", "TrainTextNeed", "CompRun",
                                                    "ProtocolNeed"};
        QTest::newRow("settings") << "TabSheet3"
                                  << QStringList{"TrackBar1", "Button23", "Button24", "Button25", "Button11",
                                                 "OurSystem", "NoiseFile1", "Button36", "Button39", "Button40",
                                                 "Button41"};
        QTest::newRow("reception") << "TabSheet6"
                                   << QStringList{"MemoInput", "ButtonRunDouble", "Button52", "MemoCheck",
                                                  "ButtonChek", "Button54"};
        QTest::newRow("text options")
            << "TabSheet7"
            << QStringList{"CBHeadTextNeed", "RBStandartHead", "EDAnotherHead", "CBCodaTextNeed", "RBStandartCoda",
                           "EDAnotherCoda", "RBAllSymbol"};
    }
    void tabOrderFollowsTheLayout()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, expected);
        QWidget* sheet = window->Find(page.toLatin1().constData());
        window->ShowPageOf(expected.isEmpty() ? sheet : window->Find(expected.first().toLatin1().constData()));
        window->Find(expected.first().toLatin1().constData())->setFocus();
        QStringList visited;
        // Tab through the page as the user would, until focus leaves it.
        for (int step = 0; step < 60; ++step) {
            QWidget* focus = QApplication::focusWidget();
            if (!focus || !sheet->isAncestorOf(focus) || visited.contains(focus->objectName()))
                break;
            visited << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(visited, expected);
    }
};

QTEST_MAIN(PagesTest)
#include "PagesTest.moc"

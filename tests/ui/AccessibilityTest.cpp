// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns: the page tab list with its selected tab and
// the pages as panels, the indicator cells with caption and value, the tone
// slider with note and frequency.
#include "WindowFixture.h"

#include "ui/widgets/ToneSlider.h"

#include <QAccessible>
#include <QSlider>

using zorvik::ui::ToneSlider;

// Asks the window for what Qt hands to a screen reader and compares it with what is on the screen.
// The tests fetch the accessible interface of a widget, read its role, name and value, then change
// something and read again. Changes come from both sides: a tab is pressed through the accessible
// interface, while a cell and the slider are changed through the window itself.
class AccessibilityTest : public WindowTest {
    Q_OBJECT
private slots:
    void thePageTabsAreATabListWithTheCurrentSelected()
    {
        zorvik::ui::PageControl* pages = ControlOf<zorvik::ui::PageControl>(window->form, "PageControl1");
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(pages->Tab(0)->parentWidget());
        QCOMPARE(list->role(), QAccessible::PageTabList);
        QCOMPARE(list->childCount(), pages->count());
        // Gathers the names of all selected tabs, so none or two selected fail the comparison as
        // well as a wrong one. A child with another role returns a text that matches no tab.
        const auto selectedTabs = [&] {
            QStringList selected;
            for (int i = 0; i < list->childCount(); ++i) {
                QAccessibleInterface* tab = list->child(i);
                if (tab->role() != QAccessible::PageTab)
                    return QStringList{QStringLiteral("a child that is no page tab")};
                if (tab->state().selected)
                    selected << tab->text(QAccessible::Name);
            }
            return selected;
        };
        QCOMPARE(selectedTabs(), QStringList{"Панель"});
        // Presses the tab the way a screen reader does, without a mouse event. The page must
        // really change, not just the reported state.
        QAccessible::queryAccessibleInterface(pages->Tab(1))->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QCOMPARE(pages->currentIndex(), 1);
        QCOMPARE(selectedTabs(), QStringList{"Текст"}); // trimmed
        // Page 3 is not the current one; it must have its role and name all the same.
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(pages->widget(3));
        QCOMPARE(page->role(), QAccessible::Pane);
        QCOMPARE(page->text(QAccessible::Name), QStringLiteral("Настройка"));
    }

    void aCellIsOneControlWithItsCaptionAndValue()
    {
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(window->form.Cell(zorvik::Indicator::Speed1));
        QCOMPARE(cell->role(), QAccessible::SpinBox);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Скорость, сотни: 0"));
        // The interface fetched before the click is asked again, so the name has to be made from
        // the current value and not kept from the first time.
        window->Click("Button12");
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Скорость, сотни: 1"));
    }

    void theToneIsItsNoteAndFrequency_data()
    {
        QTest::addColumn<int>("note");
        QTest::addColumn<QString>("text");
        // The frequency is 440 * 2^((note - 69) / 12), rounded to whole hertz: note 73 is four
        // semitones above A4, which gives 554.37 and so 554. Notes 40 and 110 are the ends of the
        // tone range.
        QTest::newRow("A4") << 69 << "69, 440 Гц";
        QTest::newRow("default") << 73 << "73, 554 Гц";
        QTest::newRow("lowest") << 40 << "40, 82 Гц";
        QTest::newRow("highest") << 110 << "110, 4699 Гц";
    }
    void theToneIsItsNoteAndFrequency()
    {
        QFETCH(int, note);
        QFETCH(QString, text);
        QCOMPARE(ToneSlider::ToneText(note), text);
        ControlOf<QSlider>(window->form, "TrackBar1")->setValue(note);
        QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(ControlOf<QSlider>(window->form, "TrackBar1"));
        QCOMPARE(slider->role(), QAccessible::Slider);
        QCOMPARE(slider->text(QAccessible::Value), text);
        QCOMPARE(slider->text(QAccessible::Name), QStringLiteral("Тон"));
        // The numeric value stays the bare note, while the text value read above also carries the
        // frequency.
        QCOMPARE(slider->valueInterface()->currentValue().toInt(), note);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns: the page tab list with its selected tab and
// the pages as panels, the indicator cells as spin boxes with caption, value
// and range and one change for one step, the progress bars by name, the tone
// slider with note and frequency.
#include "WindowFixture.h"

#include "ui/form/MidiNames.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QProgressBar>
#include <QSlider>

Q_DECLARE_METATYPE(zorvik::Indicator)

// The accessibility events the window raises while it lives, by type.
class RecordedEvents {
public:
    // Qt tells of changes only while a screen reader listens: the test
    // says one does.
    RecordedEvents()
    {
        previous_ = QAccessible::installUpdateHandler(&Record);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    ~RecordedEvents()
    {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        events_.clear();
    }
    QList<QObject*> Of(QAccessible::Event type) const
    {
        QList<QObject*> objects;
        for (const auto& [object, eventType] : events_)
            if (eventType == type)
                objects << object;
        return objects;
    }

private:
    static void Record(QAccessibleEvent* event) { events_.append({event->object(), event->type()}); }
    static inline QList<std::pair<QObject*, QAccessible::Event>> events_;
    QAccessible::UpdateHandler previous_ = nullptr;
};

class AccessibilityTest : public WindowTest {
    Q_OBJECT
private slots:
    void thePageTabsAreATabListWithTheCurrentSelected()
    {
        zorvik::ui::PageControl* pages = ControlOf<zorvik::ui::PageControl>(window->form, "PageControl1");
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(pages->Tab(0)->parentWidget());
        QCOMPARE(list->role(), QAccessible::PageTabList);
        QCOMPARE(list->childCount(), pages->count());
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
        QAccessible::queryAccessibleInterface(pages->Tab(1))->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QCOMPARE(pages->currentIndex(), 1);
        QCOMPARE(selectedTabs(), QStringList{"Текст"}); // trimmed
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(pages->widget(3));
        QCOMPARE(page->role(), QAccessible::Pane);
        QCOMPARE(page->text(QAccessible::Name), QStringLiteral("Настройка"));
    }

    void aCellIsOneSpinBoxWithItsCaptionAndValue_data()
    {
        QTest::addColumn<zorvik::Indicator>("indicator");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QList<qint64>>("valueAndRange"); // current, lowest, highest
        QTest::newRow("speed hundreds") << zorvik::Indicator::Speed1 << "Скорость, сотни" << "0" << QList<qint64>{0, 0, 3};
        QTest::newRow("channel") << zorvik::Indicator::Channel << "Канал" << "01" << QList<qint64>{1, 1, 16};
        QTest::newRow("text type") << zorvik::Indicator::TextType << "Тип текста" << "Л" << QList<qint64>{0, 0, 5};
        QTest::newRow("pause") << zorvik::Indicator::Pause << "Пауза" << "3" << QList<qint64>{3, 3, 9};
    }
    void aCellIsOneSpinBoxWithItsCaptionAndValue()
    {
        QFETCH(zorvik::Indicator, indicator);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(QList<qint64>, valueAndRange);
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(window->form.Cell(indicator));
        QCOMPARE(cell->role(), QAccessible::SpinBox);
        QCOMPARE(cell->text(QAccessible::Name), name);
        QCOMPARE(cell->text(QAccessible::Value), shown);
        QAccessibleValueInterface* value = cell->valueInterface();
        QVERIFY(value);
        const QList<qint64> read{value->currentValue().toLongLong(), value->minimumValue().toLongLong(),
                                 value->maximumValue().toLongLong()};
        QCOMPARE(read, valueAndRange);
    }

    // A screen reader hears one change for one step: the cell's value, not
    // the names of every cell of the window.
    void oneArrowPressIsOneValueChange()
    {
        zorvik::ui::IndicatorCell* cell = window->form.Cell(zorvik::Indicator::Speed1);
        window->ShowPageOf(cell);
        cell->setFocus();
        const RecordedEvents events;
        QTest::keyClick(cell, Qt::Key_Up);
        QCOMPARE(events.Of(QAccessible::ValueChanged), QList<QObject*>{cell});
        QCOMPARE(events.Of(QAccessible::NameChanged), QList<QObject*>{});
        QCOMPARE(QAccessible::queryAccessibleInterface(cell)->valueInterface()->currentValue().toInt(), 1);
        QCOMPARE(QAccessible::queryAccessibleInterface(cell)->text(QAccessible::Value), QStringLiteral("1"));
    }

    void everyProgressBarHasAName()
    {
        const QList<QProgressBar*> bars = window->form.findChildren<QProgressBar*>();
        QVERIFY(!bars.isEmpty());
        for (QProgressBar* bar : bars)
            QVERIFY2(!QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name).isEmpty(),
                     qPrintable(bar->objectName()));
    }

    void theToneIsItsNoteAndFrequency_data()
    {
        QTest::addColumn<int>("note");
        QTest::addColumn<QString>("text");
        QTest::newRow("A4") << 69 << "Ля4, 440 Гц";
        QTest::newRow("C5") << 72 << "До5, 523 Гц";
        QTest::newRow("default") << 73 << "До♯5, 554 Гц";
        QTest::newRow("lowest") << 40 << "Ми2, 82 Гц";
        QTest::newRow("highest") << 110 << "Ре8, 4699 Гц";
    }
    // Beside the slider and to a screen reader alike.
    void theToneIsItsNoteAndFrequency()
    {
        QFETCH(int, note);
        QFETCH(QString, text);
        QCOMPARE(zorvik::ui::ToneText(note), text);
        ControlOf<QSlider>(window->form, "TrackBar1")->setValue(note);
        QCOMPARE(ControlOf<QLabel>(window->form, "ToneName")->text(), text);
        QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(ControlOf<QSlider>(window->form, "TrackBar1"));
        QCOMPARE(slider->role(), QAccessible::Slider);
        QCOMPARE(slider->text(QAccessible::Value), text);
        QCOMPARE(slider->text(QAccessible::Name), QStringLiteral("Тон"));
        QCOMPARE(slider->valueInterface()->currentValue().toInt(), note);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"

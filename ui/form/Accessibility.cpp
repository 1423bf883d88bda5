// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/Accessibility.h"

#include "ui/form/MidiNames.h"
#include "ui/widgets/IndicatorCell.h"
#include "ui/widgets/PageControl.h"
#include "ui/widgets/ToneSlider.h"

#include <QAccessibleWidget>

namespace zorvik::ui {

namespace {

// A page tab: pressed to show its page, selected while its page shows.
class PageTabAccessible : public QAccessibleWidget {
public:
    // The role tells assistive tools what the widget is. The casts to PageTab below hold because
    // Factory creates this object only for that class.
    explicit PageTabAccessible(PageTab* tab) : QAccessibleWidget(tab, QAccessible::PageTab) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = static_cast<PageTab*>(widget())->IsSelected();
        return state;
    }
    // This list replaces the one of the base class, so pressing is the only action offered;
    // doAction ignores other names.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            static_cast<PageTab*>(widget())->click();
    }
};

// A control with a value, read as its text and through the value interface.
class ValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    using QAccessibleWidget::QAccessibleWidget;

    // Qt asks here whether the object has a value interface. The cast is needed because that
    // interface is the second base class: a plain this turned into void* would point at the wrong
    // part of the object.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // Only the value text is replaced; the name, the description and the rest still come from the
    // widget.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return ValueText();
        return QAccessibleWidget::text(t);
    }

protected:
    virtual QString ValueText() const = 0;
};

// The tone slider, whose value reads as the note and its frequency.
class ToneSliderAccessible : public ValueAccessible {
public:
    explicit ToneSliderAccessible(ToneSlider* slider) : ValueAccessible(slider, QAccessible::Slider) {}

    QVariant currentValue() const override { return Slider()->value(); }
    // The slider forces the number into its range, and a value that does not convert to a number
    // counts as 0 before that.
    void setCurrentValue(const QVariant& value) override { Slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return Slider()->maximum(); }
    QVariant minimumValue() const override { return Slider()->minimum(); }
    QVariant minimumStepSize() const override { return Slider()->singleStep(); }

private:
    QString ValueText() const override { return ToneText(Slider()->value()); }
    ToneSlider* Slider() const { return static_cast<ToneSlider*>(widget()); }
};

// An indicator cell: a spin box whose value reads as the cell shows it.
class IndicatorCellAccessible : public ValueAccessible {
public:
    explicit IndicatorCellAccessible(IndicatorCell* cell) : ValueAccessible(cell, QAccessible::SpinBox) {}

    // The number, its limits and its step come from the cell's Value(), while the spoken text
    // comes from Text(), so the two can differ in form.
    QVariant currentValue() const override { return QVariant::fromValue(Cell()->Value().value); }
    // The value changes by its arrows only, a step at a time.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return Cell()->Value().highest; }
    QVariant minimumValue() const override { return Cell()->Value().lowest; }
    QVariant minimumStepSize() const override { return Cell()->Value().step; }

private:
    QString ValueText() const override { return Cell()->Text(); }
    IndicatorCell* Cell() const { return static_cast<IndicatorCell*>(widget()); }
};

// Qt calls this with the class name of an object and, if no interface comes back, with the names
// of its base classes. Returning null therefore leaves the object to Qt's other factories and does
// not signal an error.
QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    // The cast also gives null for a null object, so the static casts below start from a real
    // widget.
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // The name is taken from the meta-object, so it includes the namespace and follows a renaming
    // of the class.
    if (className == QLatin1String(PageTab::staticMetaObject.className()))
        return new PageTabAccessible(static_cast<PageTab*>(widget));
    if (className == QLatin1String(PageTabBar::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::PageTabList);
    if (className == QLatin1String(PagePanel::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    if (className == QLatin1String(IndicatorCell::staticMetaObject.className()))
        return new IndicatorCellAccessible(static_cast<IndicatorCell*>(widget));
    if (className == QLatin1String(ToneSlider::staticMetaObject.className()))
        return new ToneSliderAccessible(static_cast<ToneSlider*>(widget));
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    // A local static is initialised once, on the first call, so calling this function again does
    // not install the factory a second time.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    // The variable exists only for its initialiser; this keeps the compiler from warning that it
    // is unused.
    Q_UNUSED(installed);
}

} // namespace zorvik::ui

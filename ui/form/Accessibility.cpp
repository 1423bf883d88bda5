// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/Accessibility.h"

#include "ui/widgets/IndicatorCell.h"
#include "ui/widgets/PageControl.h"
#include "ui/widgets/ToneSlider.h"

#include <QAccessibleWidget>

namespace zorvik::ui {

namespace {

// A page tab: pressed to show its page, selected while its page shows.
class PageTabAccessible : public QAccessibleWidget {
public:
    explicit PageTabAccessible(PageTab* tab) : QAccessibleWidget(tab, QAccessible::PageTab) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = static_cast<PageTab*>(widget())->IsSelected();
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            static_cast<PageTab*>(widget())->click();
    }
};

// The tone slider, whose value reads as the note and its frequency.
class ToneSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ToneSliderAccessible(ToneSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return ToneSlider::ToneText(Slider()->value());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return Slider()->value(); }
    void setCurrentValue(const QVariant& value) override { Slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return Slider()->maximum(); }
    QVariant minimumValue() const override { return Slider()->minimum(); }
    QVariant minimumStepSize() const override { return Slider()->singleStep(); }

private:
    ToneSlider* Slider() const { return static_cast<ToneSlider*>(widget()); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String(PageTab::staticMetaObject.className()))
        return new PageTabAccessible(static_cast<PageTab*>(widget));
    if (className == QLatin1String(PageTabBar::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::PageTabList);
    if (className == QLatin1String(PagePanel::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    if (className == QLatin1String(IndicatorCell::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::SpinBox);
    if (className == QLatin1String(ToneSlider::staticMetaObject.className()))
        return new ToneSliderAccessible(static_cast<ToneSlider*>(widget));
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace zorvik::ui

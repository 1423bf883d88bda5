// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/AnnouncedLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace zorvik::ui {

namespace {

// The caption's text is its name: what the reader says of the alert.
class AnnouncedLabelAccessible : public QAccessibleWidget {
public:
    explicit AnnouncedLabelAccessible(AnnouncedLabel* label) : QAccessibleWidget(label, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override
    {
        // The text is read from the label at each query, so the spoken name cannot lag behind the
        // one shown.
        if (t == QAccessible::Name)
            return static_cast<AnnouncedLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// The comparison of class names is what makes the cast valid; nullptr leaves other classes to the
// remaining factories and Qt's defaults.
QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (className == QLatin1String(AnnouncedLabel::staticMetaObject.className()))
        return new AnnouncedLabelAccessible(static_cast<AnnouncedLabel*>(object));
    return nullptr;
}

} // namespace

AnnouncedLabel::AnnouncedLabel(QWidget* parent) : QLabel(parent)
{
    // A static local is initialised once, so the factory is installed with the first label and not
    // again for later ones.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void AnnouncedLabel::Announce(const QString& text)
{
    if (text == this->text())
        return;
    setText(text);
    // Clearing the label updates the screen but raises no alert.
    if (text.isEmpty())
        return;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace zorvik::ui

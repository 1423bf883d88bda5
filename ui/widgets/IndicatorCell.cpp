// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/IndicatorCell.h"

#include "ui/form/CoreText.h"
#include "ui/form/Fonts.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QToolButton>
#include <QWheelEvent>

namespace zorvik::ui {

namespace {

// Shows one setting as a sunken cell with two arrows beside it, and turns clicks, keys and the
// wheel into steps. All three inputs go through the arrow buttons' click, so a disabled arrow
// stops them alike, and the only result is the Stepped signal: the cell does not change its own
// value. New contents come back in through Show, with ShownText supplying the text for an
// indicator.
constexpr int kBevel = 2;
constexpr int kNarrowWidth = 21;
constexpr int kWideWidth = 45;
constexpr int kCellHeight = 33;
constexpr int kArrowWidth = 9;
constexpr int kArrowHeight = 17;
constexpr int kWheelNotch = 120; // eighths of a degree

// This must equal the context in the QT_TRANSLATE_NOOP entries below, or the lookup finds no
// translation and the code appears untranslated.
constexpr const char* kCodeContext = "zorvik::ui::IndicatorCode";
// The codes of the text types and of the noise types, by the core's index.
constexpr const char* kTextTypeCodes[] = {
    QT_TRANSLATE_NOOP("zorvik::ui::IndicatorCode", "Л"),  QT_TRANSLATE_NOOP("zorvik::ui::IndicatorCode", "Р"),
    QT_TRANSLATE_NOOP("zorvik::ui::IndicatorCode", "Ц"),  QT_TRANSLATE_NOOP("zorvik::ui::IndicatorCode", "ЦУ"),
    QT_TRANSLATE_NOOP("zorvik::ui::IndicatorCode", "ЛЦ"), QT_TRANSLATE_NOOP("zorvik::ui::IndicatorCode", "СМ"),
};
// The position in the table is the code, so the order must follow the core's. The dashes are not
// marked for translation and come out of translate unchanged.
constexpr const char* kNoiseTypeCodes[] = {
    "---", QT_TRANSLATE_NOOP("zorvik::ui::IndicatorCode", "ТЧ"), QT_TRANSLATE_NOOP("zorvik::ui::IndicatorCode", "ТР"),
    QT_TRANSLATE_NOOP("zorvik::ui::IndicatorCode", "ПТ"), QT_TRANSLATE_NOOP("zorvik::ui::IndicatorCode", "СЛ"),
};

} // namespace

QString ShownText(const TransmissionSettings& settings, Indicator indicator)
{
    // Only the text and noise types show letter codes; the other indicators take their text from
    // the core.
    if (indicator != Indicator::TextType && indicator != Indicator::NoiseType)
        return FromCore(IndicatorText(settings, indicator));
    // Without a code the cell stays blank, and the tables are not indexed.
    const std::optional<int> code = IndicatorCode(settings, indicator);
    if (!code)
        return {};
    const auto index = static_cast<std::size_t>(*code);
    return QCoreApplication::translate(kCodeContext, indicator == Indicator::TextType ? kTextTypeCodes[index]
                                                                                      : kNoiseTypeCodes[index]);
}

int IndicatorCell::WidthFor(CellWidth width)
{
    // Bevel, display, a one-pixel gap, arrow, bevel: 2 + 21 + 1 + 9 + 2 = 35 for a narrow cell and
    // 59 for a wide one.
    return kBevel + (width == CellWidth::Wide ? kWideWidth : kNarrowWidth) + 1 + kArrowWidth + kBevel;
}

IndicatorCell::IndicatorCell(const IndicatorLayout& spec, QPoint topLeft, QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    const int cellWidth = spec.width == CellWidth::Wide ? kWideWidth : kNarrowWidth;
    // The height follows the arrows: 2 + 2 * 17 + 2 = 38.
    setGeometry(topLeft.x(), topLeft.y(), WidthFor(spec.width), kBevel + 2 * kArrowHeight + kBevel);

    display_ = new QLabel(this);
    display_->setObjectName(QString::fromLatin1(spec.label));
    display_->setGeometry(kBevel, kBevel, cellWidth, kCellHeight);
    display_->setAlignment(Qt::AlignCenter);
    display_->setFont(SansFont(24));
    display_->setAutoFillBackground(true);
    QPalette palette = display_->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, Qt::black);
        palette.setColor(group, QPalette::WindowText, Qt::white);
    }
    display_->setPalette(palette);
    const QString spokenName = QCoreApplication::translate("zorvik::ui::IndicatorLayout", spec.spokenName);
    setAccessibleName(spokenName);
    // The digit is the cell's value; named once, the label tells no change
    // of its own when its text changes.
    display_->setAccessibleName(spokenName);

    up_ = MakeArrow(spec.up, Qt::UpArrow, tr("%1: больше").arg(spokenName), spec.arrows == Arrows::Step);
    down_ = MakeArrow(spec.down, Qt::DownArrow, tr("%1: меньше").arg(spokenName), spec.arrows == Arrows::Step);
    // A cell whose arrows are fixed has nothing to change by keyboard either.
    setFocusPolicy(spec.arrows == Arrows::Step ? Qt::StrongFocus : Qt::NoFocus);
    up_->move(kBevel + cellWidth + 1, kBevel);
    down_->move(kBevel + cellWidth + 1, kBevel + kArrowHeight);
    connect(up_, &QToolButton::clicked, this, [this] { emit Stepped(true); });
    connect(down_, &QToolButton::clicked, this, [this] { emit Stepped(false); });
}

// The button takes no focus of its own, so a click on an arrow leaves the keyboard with whichever
// control had it.
QToolButton* IndicatorCell::MakeArrow(const char* name, Qt::ArrowType arrow, const QString& spokenName,
                                      bool enabled)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    button->resize(kArrowWidth, kArrowHeight);
    button->setAccessibleName(spokenName);
    button->setToolTip(spokenName);
    button->setEnabled(enabled);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void IndicatorCell::Show(const QString& text, const IndicatorValue& value)
{
    // Text and value are both compared, so a refresh that changes neither tells the screen reader
    // nothing.
    if (text == display_->text() && value == value_)
        return;
    display_->setText(text);
    value_ = value;
    // Sent after the new text and value are stored, so a reader that asks in response gets the
    // current ones.
    QAccessibleValueChangeEvent changed(this, QVariant::fromValue(value.value));
    QAccessible::updateAccessibility(&changed);
}

QString IndicatorCell::Text() const
{
    return display_->text();
}

// An empty reason means the setting applies again: the digits turn white and the hint is cleared.
// A reason greys them but leaves the arrows enabled, so the value can still be stepped.
void IndicatorCell::SetNotApplying(const QString& why)
{
    if (why == notApplying_)
        return;
    notApplying_ = why;
    QPalette palette = display_->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, why.isEmpty() ? QColor(Qt::white) : QColor(Qt::darkGray));
    display_->setPalette(palette);
    setToolTip(why);
    display_->setAccessibleDescription(why);
}

void IndicatorCell::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool up = key == Qt::Key_Up || key == Qt::Key_PageUp;
    // Other keys go to the base class, which lets the parent have those the cell has no use for.
    if (!up && key != Qt::Key_Down && key != Qt::Key_PageDown)
        return QFrame::keyPressEvent(event);
    (up ? up_ : down_)->click(); // nothing when the arrow is disabled
    event->accept();
}

void IndicatorCell::wheelEvent(QWheelEvent* event)
{
    // Fine wheels and touchpads send parts of a notch, so the angle is summed: four events of 30
    // make one step, while a single 300 makes two and leaves 60 for the next event.
    wheelAngle_ += event->angleDelta().y();
    for (; wheelAngle_ >= kWheelNotch; wheelAngle_ -= kWheelNotch)
        up_->click();
    for (; wheelAngle_ <= -kWheelNotch; wheelAngle_ += kWheelNotch)
        down_->click();
    event->accept();
}

void IndicatorCell::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    update();
}

void IndicatorCell::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    // A part of a notch left over must not count towards a later turn of the wheel.
    wheelAngle_ = 0;
    update();
}

// The focus shows as a frame in the highlight colour in place of the bevel.
void IndicatorCell::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Highlight), kBevel);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // The pen is two pixels wide and centred on its path, so insetting by one keeps the whole
    // stroke inside the widget and exactly over the bevel.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

} // namespace zorvik::ui

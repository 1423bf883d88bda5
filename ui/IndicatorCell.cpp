/*
 * Builds and lays out one indicator: a black display label with an up and a down arrow beside it.
 * The cell keeps no setting of its own. A click on an arrow only emits Stepped, and the display
 * changes when the owner answers with SetText.
 */
#include "ui/IndicatorCell.h"

#include "ui/Fonts.h"

#include <QLabel>
#include <QPalette>
#include <QToolButton>

namespace zorvik::ui {

namespace {

constexpr int kBevel = 2;
constexpr int kNarrowWidth = 21;
constexpr int kWideWidth = 45;
constexpr int kCellHeight = 33;
constexpr int kArrowWidth = 9;
constexpr int kArrowHeight = 17;

} // namespace

int IndicatorCell::WidthFor(bool wide)
{
    // The 1 is the gap between display and arrows: a narrow cell is 2 + 21 + 1 + 9 + 2 = 35 wide,
    // a wide one 59. The constructor places the arrows by the same sum, so change both together.
    return kBevel + (wide ? kWideWidth : kNarrowWidth) + 1 + kArrowWidth + kBevel;
}

IndicatorCell::IndicatorCell(const IndicatorLayout& spec, QPoint topLeft, QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    const int cellWidth = spec.wide ? kWideWidth : kNarrowWidth;
    // Two arrows of 17 and both bevels give a height of 38.
    setGeometry(topLeft.x(), topLeft.y(), WidthFor(spec.wide), kBevel + 2 * kArrowHeight + kBevel);

    display_ = new QLabel(this);
    display_->setObjectName(QString::fromLatin1(spec.label));
    display_->setGeometry(kBevel, kBevel, cellWidth, kCellHeight);
    display_->setAlignment(Qt::AlignCenter);
    display_->setFont(SansFont(24));
    // Without this the label would not fill its background with the palette's Window colour set
    // below.
    display_->setAutoFillBackground(true);
    QPalette palette = display_->palette();
    // Setting each group keeps the cell white on black when the window loses focus or the cell is
    // disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, Qt::black);
        palette.setColor(group, QPalette::WindowText, Qt::white);
    }
    display_->setPalette(palette);
    display_->setAccessibleDescription(QString::fromUtf8(spec.spokenName));

    const QString spokenName = QString::fromUtf8(spec.spokenName);
    up_ = MakeArrow(spec.up, Qt::UpArrow, spokenName + QStringLiteral(": больше"), spec.arrowsEnabled);
    down_ = MakeArrow(spec.down, Qt::DownArrow, spokenName + QStringLiteral(": меньше"), spec.arrowsEnabled);
    // In a narrow cell the arrows start at x = 2 + 21 + 1 = 24, the lower one at y = 2 + 17 = 19.
    up_->move(kBevel + cellWidth + 1, kBevel);
    down_->move(kBevel + cellWidth + 1, kBevel + kArrowHeight);
    connect(up_, &QToolButton::clicked, this, [this] { emit Stepped(true); });
    connect(down_, &QToolButton::clicked, this, [this] { emit Stepped(false); });
}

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
    return button;
}

void IndicatorCell::SetText(const QString& text)
{
    display_->setText(text);
    // The accessible name follows the shown value, while the indicator's own name stays in the
    // description set by the constructor.
    display_->setAccessibleName(text);
}

QString IndicatorCell::Text() const
{
    return display_->text();
}

} // namespace zorvik::ui

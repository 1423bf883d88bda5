// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/TitleLabel.h"

#include "ui/form/Fonts.h"

#include <QPainter>

namespace zorvik::ui {

namespace {
// Paints a text with a solid edge by drawing it several times in a dark colour, each shifted
// diagonally, and once in a bright colour on top.
const QColor kFace(0, 0, 255);
const QColor kExtrusion(0, 0, 128);
} // namespace

TitleLabel::TitleLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text)
{
    setFont(TitleFont(40));
    setAccessibleName(text_);
}

QSize TitleLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    // Room for the deepest layer, which reaches kDepth pixels beyond the face to the right and
    // below.
    return {metrics.horizontalAdvance(text_) + kDepth, metrics.height() + kDepth};
}

void TitleLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    const QRect face = rect().adjusted(0, 0, -kDepth, -kDepth);
    // The extrusion: the letters repeated from the back layer to the front.
    painter.setPen(kExtrusion);
    // Shifts of 3, 2 and 1 pixels; the face must come last to cover them.
    for (int layer = kDepth; layer >= 1; --layer)
        painter.drawText(face.translated(layer, layer), Qt::AlignCenter, text_);
    painter.setPen(kFace);
    painter.drawText(face, Qt::AlignCenter, text_);
}

} // namespace zorvik::ui

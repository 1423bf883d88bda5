// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/Fonts.h"

#include <QStringList>

namespace zorvik::ui {

namespace {

// Builds the window's fonts through one helper that takes a list of families, a size and a style
// hint. Qt tries the families in order, and the hint guides its choice of a substitute when none
// of them is installed.
QFont PixelFont(const QStringList& families, int pixelSize, QFont::StyleHint hint)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

QFont SansFont(int pixelSize)
{
    return PixelFont({"Liberation Sans", "DejaVu Sans"}, pixelSize, QFont::SansSerif);
}

QFont MonospaceFont(int pixelSize)
{
    return PixelFont({"Liberation Mono", "DejaVu Sans Mono"}, pixelSize, QFont::Monospace);
}

QFont TitleFont(int pixelSize)
{
    QFont font = PixelFont({"Liberation Serif", "DejaVu Serif"}, pixelSize, QFont::Serif);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

} // namespace zorvik::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ScoreCaption.h"

#include <QCoreApplication>

namespace zorvik::ui {

// Turns a reception score into translated text, with ScoreCaption putting the error count and the
// percentage from the other two functions into one sentence.
QString PercentText(int permille)
{
    // The decimal sign follows the window's language: 98,8 in Russian.
    const QString sign = QCoreApplication::translate("zorvik::ui::ScoreCaption", ",", "the decimal sign of a percentage");
    // Whole-number arithmetic, so nothing is rounded: 988 gives 98 and 8, and 1000 gives 100 and
    // 0.
    return QStringLiteral("%1%2%3").arg(permille / 10).arg(sign).arg(permille % 10);
}

QString ErrorCountText(const ReceptionScore& score)
{
    return score.errorsAtMost ? QCoreApplication::translate("zorvik::ui::ScoreCaption", "не более %1").arg(score.errors)
                              : QString::number(score.errors);
}

QString ScoreCaption(const ReceptionScore& score)
{
    return QCoreApplication::translate("zorvik::ui::ScoreCaption", "Ошибок: %1 из %2 (%3 %)")
        .arg(ErrorCountText(score))
        .arg(score.symbols)
        .arg(PercentText(score.PermilleRight()));
}

} // namespace zorvik::ui

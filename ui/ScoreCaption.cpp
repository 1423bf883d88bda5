/*
 * Builds the one-line caption of a reception score from its error count, its symbol count and the
 * percentage right, looking up the wording in one translation context.
 */
#include "ui/ScoreCaption.h"

#include <QCoreApplication>

namespace zorvik::ui {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("ScoreCaption", text);
}

} // namespace

QString PercentText(int permille)
{
    // Integer arithmetic with a decimal comma: 987 gives "98,7", 1000 gives "100,0".
    return QStringLiteral("%1,%2").arg(permille / 10).arg(permille % 10);
}

QString ErrorCountText(const ReceptionScore& score)
{
    return score.errorsAtMost ? Tr("не более %1").arg(score.errors) : QString::number(score.errors);
}

QString ScoreCaption(const ReceptionScore& score)
{
    return Tr("Ошибок: %1 из %2 (%3 %)").arg(ErrorCountText(score)).arg(score.symbols).arg(PercentText(score.PermilleRight()));
}

} // namespace zorvik::ui

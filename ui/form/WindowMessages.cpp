// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/WindowMessages.h"

#include "common/Messages.h"
#include "ui/form/Language.h"

#include <QTextStream>

namespace zorvik::ui {

namespace {

bool IsLatinLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// A detail comes from the system or a library, in whatever language that
// speaks (Russian from a Russian C library, English from most others): it
// is kept only when it is written in the window's language.
std::string DetailInWindowLanguage(const std::string& detail)
{
    const QString text = QString::fromStdString(detail);
    const bool russianWindow = WindowLanguage() == Language::Russian;
    for (QChar c : text)
        if (russianWindow ? IsLatinLetter(c) : c.script() == QChar::Script_Cyrillic)
            return {};
    return detail;
}

} // namespace

QString WindowMessages::For(const Error& error)
{
    const std::string detail = DetailIsAPath(error.kind()) ? error.detail() : DetailInWindowLanguage(error.detail());
    return QString::fromStdString(WindowLanguage() == Language::Russian
                                      ? RussianMessage(error.kind(), error.path(), detail)
                                      : EnglishMessage(error.kind(), error.path(), detail));
}

QString WindowMessages::ForInternal(const std::exception& error)
{
    // The detail is for the developers, in their language: on the terminal.
    QTextStream(stderr) << "zorvik: internal error: " << error.what() << "\n";
    return tr("Внутренняя ошибка программы. Сохраните текст и перезапустите программу; "
              "если ошибка повторится, сообщите о ней разработчикам.");
}

} // namespace zorvik::ui

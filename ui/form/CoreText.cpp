// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/CoreText.h"

#include "common/Cp1251.h"

#include <QChar>
#include <QTextDocument>

namespace zorvik::ui {

// Converts text in both directions between the controls and the core, line breaks included.
std::string ToCore(const QString& text)
{
    QString crlf = text;
    // Folding to "\n" first keeps existing pairs from doubling: "a\r\nb\nc" becomes "a\nb\nc",
    // then "a\r\nb\r\nc"; without it "a\r\nb" would end up with "\r\r\n".
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return Utf8ToCp1251(crlf.toStdString());
}

QString FromCore(const std::string& bytes)
{
    QString text = QString::fromStdString(Cp1251ToUtf8(bytes));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString DocumentText(const QTextDocument& document)
{
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

} // namespace zorvik::ui

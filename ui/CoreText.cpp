/*
 * Converts text between the window's Unicode strings with LF line ends and the core's Windows-1251
 * bytes with CRLF, and counts the characters that fall outside that code page.
 */
#include "ui/CoreText.h"

#include "common/Cp1251.h"

#include <QChar>
#include <QSet>
#include <QTextDocument>

namespace zorvik::ui {

std::string ToCore(const QString& text)
{
    QString crlf = text;
    // Existing pairs are folded first; otherwise "\r\n" would grow into "\r\r\n" in the next step.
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

qsizetype CountOutsideCp1251(const QString& text)
{
    // Decodes all 256 byte values once, on the first call, and keeps the resulting code points.
    static const QSet<char32_t> repertoire = [] {
        std::string bytes;
        for (int byte = 0; byte < 256; ++byte)
            bytes += static_cast<char>(byte);
        const QList<uint> points = QString::fromStdString(Cp1251ToUtf8(bytes)).toUcs4();
        return QSet<char32_t>(points.begin(), points.end());
    }();
    qsizetype outside = 0;
    // Counting code points makes an emoji one character, not two surrogates.
    for (uint point : text.toUcs4())
        outside += repertoire.contains(point) ? 0 : 1;
    return outside;
}

QString DocumentText(const QTextDocument& document)
{
    QString text = document.toRawText();
    // Raw text marks paragraphs with U+2029 and, unlike toPlainText(), keeps no-break spaces.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

} // namespace zorvik::ui

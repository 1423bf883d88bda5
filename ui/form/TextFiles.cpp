// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/TextFiles.h"

#include "common/AtomicFile.h"
#include "common/TextFile.h"
#include "ui/form/CoreText.h"
#include "ui/form/FileDialogs.h"
#include "ui/form/FormMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zorvik::ui {

QString ReadTextFile(const QString& path, qsizetype* unkept)
{
    std::size_t lacking = 0;
    const QString text = FromCore(
        zorvik::ReadTextFile(QFile::encodeName(path).toStdString(), TextFileKinds::PlainFilesOnly, &lacking));
    // Set only after the read has succeeded: when it throws, the caller's count keeps its old
    // value.
    if (unkept)
        *unkept = static_cast<qsizetype>(lacking);
    return text;
}

void WriteTextFile(const QString& path, const QString& text)
{
    WriteFileAtomically(QFile::encodeName(path).toStdString(), ToCore(text));
}

QString ProposedTextName(const TransmissionSettings& settings)
{
    // This proposal is a pattern that Save refuses, so the user has to type a real name over it.
    if (settings.textSource != TextSource::Auto)
        return QStringLiteral("*.txt");
    // Joined digit by digit, so leading zeros stay: 0, 4, 1, 7 gives "0417.txt", not "417.txt".
    QString name;
    for (int digit : settings.Number)
        name += QString::number(digit);
    return name + QStringLiteral(".txt");
}

void TextFileCommands::Open(QWidget* parent, const std::function<QString(const QString&)>& show)
{
    messages_.Guarded([&] {
        const QString path = dialogs_.OpenText(parent);
        if (path.isEmpty())
            return;
        // Read first: a file that cannot be read leaves the text as it was.
        qsizetype unkept = 0;
        const QString text = ReadTextFile(path, &unkept);
        QStringList told;
        if (unkept > 0)
            told << tr("В файле «%1» есть знаки, которых нет в кодировке Windows-1251: текст открыт без них. "
                       "Пропущено знаков: %2.")
                        .arg(QDir::toNativeSeparators(path))
                        .arg(unkept);
        // The text is handed over before anything is told, so it is already in place when the
        // message appears. The count of lost characters comes first, then the note from show,
        // joined by a space. If show throws, neither is told here.
        if (const QString note = show(text); !note.isEmpty())
            told << note;
        if (!told.isEmpty())
            messages_.Show(told.join(QLatin1Char(' ')));
    });
}

void TextFileCommands::Save(QWidget* parent, const QString& proposedName, const QString& text)
{
    messages_.Guarded([&] {
        const QString path = dialogs_.SaveText(parent, proposedName);
        // Only the last part of the path is tested, so a folder with * or ? in its name is still
        // accepted. The test stands before the write, so a refused name creates no file.
        if (path.isEmpty())
            return;
        // A name such as "*.txt" is a pattern of names, never a file to make.
        if (HasWildcard(QFileInfo(path).fileName()))
            return messages_.Show(tr("Имя «%1» содержит знак * или ?: это шаблон, а не имя файла. "
                                     "Сохраните текст под другим именем.")
                                      .arg(QFileInfo(path).fileName()));
        WriteTextFile(path, text);
    });
}

} // namespace zorvik::ui

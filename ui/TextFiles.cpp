// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextFiles.h"

#include "common/AtomicFile.h"
#include "common/TextFile.h"
#include "ui/CoreText.h"
#include "ui/FileDialogs.h"
#include "ui/Morse.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace zorvik::ui {

QString ReadTextFile(const QString& path, qsizetype* unkept)
{
    std::size_t lacking = 0;
    const QString text = FromCore(
        zorvik::ReadTextFile(QFile::encodeName(path).toStdString(), TextFileKinds::PlainFilesOnly, &lacking));
    // Written only after a successful read: if reading throws, the caller's variable keeps its old
    // value. A null pointer means the count is not wanted.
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
    // This is a pattern, not a usable name: if the user accepts it unchanged, SaveText refuses it
    // through HasWildcard and writes nothing.
    if (settings.textSource != TextSource::Auto)
        return QStringLiteral("*.txt");
    QString name;
    // The digits are joined one by one as text, so leading zeros survive: 0, 4, 1, 7 gives "0417",
    // where a number would give "417".
    for (int digit : settings.Number)
        name += QString::number(digit);
    return name + QStringLiteral(".txt");
}

} // namespace zorvik::ui

using namespace zorvik::ui;

// --- The four file commands of the window -----------------------------------

void TMainForm::ButtonOpenClick()
{
    // The work runs inside Guarded because ReadTextFile can throw. A cancelled dialog gives an
    // empty path and ends the command without a message.
    Guarded([this] {
        const QString path = dialogs_->OpenText(this);
        if (path.isEmpty())
            return;
        // Read first: a file that cannot be read leaves the text as it was.
        qsizetype unkept = 0;
        const QString text = ReadTextFile(path, &unkept);
        MemoText->setPlainText(text);
        if (unkept > 0)
            ShowMessage(tr("В файле «%1» есть знаки, которых нет в кодировке Windows-1251: текст открыт без них. "
                           "Пропущено знаков: %2.")
                            .arg(QDir::toNativeSeparators(path))
                            .arg(unkept));
    });
}

// The common path of the three save commands, which differ only in the proposed name and the text.
// The text is taken before the dialog opens, so what is written is its state at the click.
void TMainForm::SaveText(const QString& proposedName, const QString& text)
{
    Guarded([&] {
        const QString path = dialogs_->SaveText(this, proposedName);
        if (path.isEmpty())
            return;
        // A name such as "*.txt" is a pattern of names, never a file to make.
        if (HasWildcard(QFileInfo(path).fileName()))
            return ShowMessage(tr("Имя «%1» содержит знак * или ?: это шаблон, а не имя файла. "
                                  "Сохраните текст под другим именем.")
                                   .arg(QFileInfo(path).fileName()));
        WriteTextFile(path, text);
    });
}

void TMainForm::ButtonSaveClick()
{
    // ReadSettings brings the record up to date first, so the proposed name follows the source
    // that is selected now.
    SaveText(ProposedTextName(ReadSettings()), CurrentText());
}

void TMainForm::SaveProtocolClick()
{
    SaveText(QStringLiteral("Complog.txt"), DocumentText(*CompProtocol->document()));
}

void TMainForm::Button54Click()
{
    SaveText(QStringLiteral("Check.txt"), DocumentText(*MemoCheck->document()));
}

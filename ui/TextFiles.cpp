#include "ui/TextFiles.h"

#include "common/AtomicFile.h"
#include "common/TextFile.h"
#include "ui/CoreText.h"
#include "ui/FileDialogs.h"
#include "ui/Morse.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace zorvik::ui {

QString ReadTextFile(const QString& path)
{
    return FromCore(zorvik::ReadTextFile(QFile::encodeName(path).toStdString(), TextFileKinds::PlainFilesOnly));
}

void WriteTextFile(const QString& path, const QString& text)
{
    WriteFileAtomically(QFile::encodeName(path).toStdString(), ToCore(text));
}

QString ProposedTextName(const TransmissionSettings& settings)
{
    if (settings.textSource != TextSource::Auto)
        return QStringLiteral("*.txt");
    QString name;
    for (int digit : settings.Number)
        name += QString::number(digit);
    return name + QStringLiteral(".txt");
}

} // namespace zorvik::ui

using namespace zorvik::ui;

// --- The four file commands of the window -----------------------------------

void TMainForm::ButtonOpenClick()
{
    Guarded([this] {
        const QString path = dialogs_->OpenText(this);
        if (path.isEmpty())
            return;
        // Read first: a file that cannot be read leaves the text as it was.
        const QString text = ReadTextFile(path);
        MemoText->setPlainText(text);
    });
}

void TMainForm::SaveText(const QString& proposedName, const QString& text)
{
    Guarded([&] {
        const QString path = dialogs_->SaveText(this, proposedName);
        if (!path.isEmpty())
            WriteTextFile(path, text);
    });
}

void TMainForm::ButtonSaveClick()
{
    SaveText(ProposedTextName(Settings()), CurrentText());
}

void TMainForm::SaveProtocolClick()
{
    SaveText(QStringLiteral("Complog.txt"), DocumentText(*CompProtocol->document()));
}

void TMainForm::Button54Click()
{
    SaveText(QStringLiteral("Check.txt"), DocumentText(*MemoCheck->document()));
}

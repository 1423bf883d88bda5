#include "ui/TextFiles.h"

#include "common/Cp1251.h"
#include "common/Error.h"
#include "ui/CoreText.h"
#include "ui/FileDialogs.h"
#include "ui/Morse.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTextEdit>

namespace zorvik::ui {

namespace {

// Weeks of Morse code; anything larger is a device or a wrong file, and
// reading on would only exhaust the memory.
constexpr qint64 kLargestText = 16 * 1024 * 1024;

[[noreturn]] void Fail(ErrorKind kind, const QString& path, const QString& detail)
{
    throw Error(kind, path.toStdString(), detail.toStdString());
}

} // namespace

QString ReadTextFile(const QString& path)
{
    // Only plain files: opening a FIFO would wait for a writer with the
    // window frozen, and a device or folder holds no text.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        Fail(ErrorKind::FileRead, path, QStringLiteral("a folder, device or pipe, not a file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(ErrorKind::FileRead, path, file.errorString());
    const QByteArray bytes = file.read(kLargestText + 1);
    if (file.error() != QFileDevice::NoError)
        Fail(ErrorKind::FileRead, path, file.errorString());
    if (bytes.size() > kLargestText)
        Fail(ErrorKind::FileRead, path, QStringLiteral("larger than 16 MB, too large for a text"));
    return FromCore(TextFileToCp1251(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

void WriteTextFile(const QString& path, const QString& text)
{
    const std::string bytes = ToCore(text);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        Fail(ErrorKind::FileWrite, path, file.errorString());
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit())
        Fail(ErrorKind::FileWrite, path, file.errorString());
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

#include "ui/RenderedFile.h"

#include "common/Error.h"

#include <QDir>
#include <QFile>

namespace zorvik::ui {

namespace {
const QString kFileName = QStringLiteral("temp.mid");
}

RenderedFile::RenderedFile() : folder_(QDir::tempPath() + QStringLiteral("/zorvik-XXXXXX"))
{
    if (folder_.isValid())
        QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString RenderedFile::FilePath() const
{
    if (!folder_.isValid())
        throw Error(ErrorKind::FileWrite, QDir::tempPath().toStdString() + "/" + kFileName.toStdString(),
                    folder_.errorString().toStdString());
    return folder_.filePath(kFileName);
}

std::filesystem::path RenderedFile::Path() const
{
    return std::filesystem::path(QFile::encodeName(FilePath()).toStdString());
}

bool RenderedFile::Exists() const
{
    return folder_.isValid() && QFile::exists(folder_.filePath(kFileName));
}

void RenderedFile::Remove() const
{
    if (Exists())
        QFile::remove(folder_.filePath(kFileName));
}

} // namespace zorvik::ui

#include "ui/RenderedFile.h"

#include "common/Error.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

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
    // A temp cleaner may have swept the folder away while the program ran:
    // it is made again under its name, owner-only, or the failure is told.
    const QByteArray folder = QFile::encodeName(folder_.path());
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        throw Error(ErrorKind::FileWrite, folder_.filePath(kFileName).toStdString(), std::strerror(errno));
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/InstalledNoise.h"

#include "noise/NoiseLoopFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zorvik::ui {

// Finds the noise folder relative to the executable, which needs the application object to exist,
// and resolves ".." and links in the path.
QString InstalledNoiseFolder()
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zorvik/noise"));
    return folder.exists() ? folder.canonicalPath() : QString();
}

std::array<std::string, 4> NoiseLoopsIn(const QString& folder)
{
    std::array<std::string, 4> loops;
    // QDir takes an empty path as the working directory, so without this check loops could be
    // picked up from there.
    if (folder.isEmpty())
        return loops;
    for (std::size_t row = 0; row < loops.size(); ++row) {
        const QFileInfo loop(QDir(folder), QString::fromLatin1(kNoiseLoopFiles[row]));
        if (loop.isFile())
            loops[row] = loop.absoluteFilePath().toStdString();
    }
    return loops;
}

} // namespace zorvik::ui

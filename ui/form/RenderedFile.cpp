// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/RenderedFile.h"

#include <QFile>

namespace zorvik::ui {

std::filesystem::path RenderedFile::PrepareForWriting()
{
    // path_ changes only once MakeFilePath has returned: if it throws, LastPath and Remove still
    // refer to the previous rendering.
    path_ = folder_.MakeFilePath("temp.mid");
    return path_;
}

QString RenderedFile::LastPath() const
{
    return QFile::decodeName(path_.c_str());
}

bool RenderedFile::Exists() const
{
    std::error_code ignored;
    return !path_.empty() && std::filesystem::exists(path_, ignored);
}

void RenderedFile::Remove() const
{
    // path_ is kept after the deletion, so a repeated Remove finds no file and passes quietly.
    std::error_code ignored;
    if (!path_.empty())
        std::filesystem::remove(path_, ignored);
}

} // namespace zorvik::ui

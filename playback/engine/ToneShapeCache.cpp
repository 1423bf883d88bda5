// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/engine/ToneShapeCache.h"

#include "common/AtomicFile.h"
#include "common/Error.h"
#include "common/FileReading.h"
#include "playback/engine/FileIdentity.h"
#include "playback/engine/SoundLog.h"

#include <QStandardPaths>

#include <sstream>

namespace zorvik {

namespace {

// Keeps measured tone shapes in a tab-separated text file that several SoundFonts can share. The
// constructor sorts its lines: those that start with this SoundFont's identity are parsed into a
// map, the others are held as raw text. Find looks only in the map, while Store updates it and
// writes the whole file anew from both. ShapeLine and ParseShape must keep the same order of
// fields, since one reads what the other wrote.
std::string ShapeLine(const std::string& soundFontId, int program, int key, const ToneShape& shape)
{
    std::ostringstream line;
    line.precision(9); // a float read back is the float written
    line << soundFontId << '\t' << program << '\t' << key << '\t' << shape.attackOffset << '\t' << shape.startOffset
         << '\t' << shape.tremoloOffset << '\t' << shape.attenuation << '\t'
         << shape.keyShift;
    return line.str();
}

// The program, key and shape of a line of this SoundFont.
bool ParseShape(const std::string& rest, int& program, int& key, ToneShape& shape)
{
    std::istringstream fields(rest);
    fields >> program >> key >> shape.attackOffset >> shape.startOffset >> shape.tremoloOffset >> shape.attenuation >> shape.keyShift;
    // All seven fields must be read and only white space may follow, so a cut-off line and one
    // with an extra field both fail.
    return fields && (fields >> std::ws).eof() && program >= 0 && program < 128 && key >= 0 && key < 128;
}

} // namespace

std::filesystem::path ToneShapeCache::DefaultFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return std::filesystem::path(folder.toStdString()) / "zorvik" / "tone-shapes.tsv";
}

ToneShapeCache::ToneShapeCache(std::filesystem::path file, const std::filesystem::path& soundFont)
    : file_(std::move(file)), soundFontId_(IdentifyFile(soundFont))
{
    std::string cached;
    try {
        cached = ReadFileBytes(file_);
    } catch (const Error&) {
        // No cache yet, or one that cannot be read: the shapes are measured again.
    }
    std::istringstream in(cached);
    // The tab belongs to the prefix, so an identity that is merely the start of a longer one does
    // not match its lines.
    const std::string prefix = soundFontId_ + '\t';
    for (std::string line; std::getline(in, line);) {
        int program = 0;
        int key = 0;
        ToneShape shape;
        // Searching backwards from position 0 tests only the start of the line. Without an
        // identity every line is held as foreign.
        if (soundFontId_.empty() || line.rfind(prefix, 0) != 0)
            otherLines_.push_back(line);
        else if (ParseShape(line.substr(prefix.size()), program, key, shape))
            shapes_[{program, key}] = shape;
    }
}

std::optional<ToneShape> ToneShapeCache::Find(int program, int key) const
{
    const auto found = shapes_.find({program, key});
    return found == shapes_.end() ? std::nullopt : std::optional(found->second);
}

void ToneShapeCache::Store(int program, int key, const ToneShape& shape)
{
    if (soundFontId_.empty())
        return;
    // Set before the write, so Find returns the shape in this run even if the file cannot be
    // written.
    shapes_[{program, key}] = shape;
    std::string text;
    for (const std::string& line : otherLines_)
        text += line + '\n';
    for (const auto& [programKey, kept] : shapes_)
        text += ShapeLine(soundFontId_, programKey.first, programKey.second, kept) + '\n';
    try {
        std::error_code ignored;
        std::filesystem::create_directories(file_.parent_path(), ignored);
        WriteFileAtomically(file_, text);
    } catch (const std::exception& error) {
        qCWarning(soundLog, "the tone cache %s is not written: %s", file_.c_str(), error.what());
    }
}

} // namespace zorvik

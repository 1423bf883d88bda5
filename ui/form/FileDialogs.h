// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file dialogs of the text and noise commands behind one interface, so
// that tests can answer them without a modal window. An empty result means
// the user cancelled.

#include <QString>

#include <memory>

class QFileDialog;
class QSettings;
class QWidget;

namespace zorvik::ui {

// Whether a file name holds a wildcard (* or ?): a pattern, not a name.
bool HasWildcard(const QString& fileName);

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // A text file to load ("Текстовые документы", then "Все файлы").
    virtual QString OpenText(QWidget* parent) = 0;
    // Where to save a text, starting from the proposed name; asks before
    // replacing an existing file. A proposed pattern ("*.txt") is offered
    // as the filter, with an empty name.
    virtual QString SaveText(QWidget* parent, const QString& proposedName) = 0;
    // A noise recording ("Звуковые файлы", then "Все файлы").
    virtual QString OpenNoise(QWidget* parent) = 0;
    // Where to save a table of comma-separated values; by default as a text.
    virtual QString SaveCsv(QWidget* parent, const QString& proposedName) { return SaveText(parent, proposedName); }
};

// Qt's own dialogs, never the desktop's: those follow the desktop's
// language, these the window's. Each kind (texts and tables, noise
// recordings) opens in the folder it was last used in, kept in `memory`
// (the user's settings when none is given) beside the settings; before
// that, texts open in the home folder and noise in the loops that come
// with the program.
class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QSettings* memory = nullptr);
    ~QtFileDialogs() override;

    QString OpenText(QWidget* parent) override;
    QString SaveText(QWidget* parent, const QString& proposedName) override;
    QString OpenNoise(QWidget* parent) override;
    QString SaveCsv(QWidget* parent, const QString& proposedName) override;

private:
    enum class Kind { Text, Noise };
    // Runs the dialog in its kind's folder; the folder of what was chosen
    // is remembered.
    QString Run(QFileDialog& dialog, Kind kind);

    std::unique_ptr<QSettings> ownMemory_;
    QSettings* memory_;
};

} // namespace zorvik::ui

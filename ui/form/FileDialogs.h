// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file dialogs of the text and noise commands behind one interface, so
// that tests can answer them without a modal window. An empty result means
// the user cancelled.

#include <QString>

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

class QtFileDialogs : public FileDialogs {
public:
    QString OpenText(QWidget* parent) override;
    QString SaveText(QWidget* parent, const QString& proposedName) override;
    QString OpenNoise(QWidget* parent) override;
    QString SaveCsv(QWidget* parent, const QString& proposedName) override;
};

} // namespace zorvik::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/FileDialogs.h"

#include "ui/form/InstalledNoise.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QStringList>

namespace zorvik::ui {

namespace {

// Functions, not constants: the texts follow the translation installed.
QString TextFilter()
{
    return QCoreApplication::translate("zorvik::ui::FileDialogs", "Текстовые документы (*.txt *.TXT)");
}

QString AllFilesFilter()
{
    return QCoreApplication::translate("zorvik::ui::FileDialogs", "Все файлы (*)");
}

QString SoundFilter()
{
    return QCoreApplication::translate("zorvik::ui::FileDialogs", "Звуковые файлы (*.wav *.WAV)");
}

// Runs an open dialog with the first filter selected, starting in
// `startFolder` when one is given.
QString OpenWithFilters(QWidget* parent, const QString& firstFilter, const QString& startFolder = {})
{
    QFileDialog dialog(parent);
    if (!startFolder.isEmpty())
        dialog.setDirectory(startFolder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({firstFilter, AllFilesFilter()});
    dialog.selectNameFilter(firstFilter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Runs a save dialog that asks before replacing a file.
QString SaveWithFilter(QWidget* parent, const QString& filter, const QString& suffix, const QString& proposedName)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({filter});
    dialog.setDefaultSuffix(suffix);
    // A pattern such as "*.txt" is the filter already, never a name.
    if (!HasWildcard(proposedName))
        dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

bool HasWildcard(const QString& fileName)
{
    return fileName.contains(QLatin1Char('*')) || fileName.contains(QLatin1Char('?'));
}

QString QtFileDialogs::OpenText(QWidget* parent)
{
    return OpenWithFilters(parent, TextFilter());
}

QString QtFileDialogs::SaveText(QWidget* parent, const QString& proposedName)
{
    return SaveWithFilter(parent, TextFilter(), QStringLiteral("txt"), proposedName);
}

QString QtFileDialogs::SaveCsv(QWidget* parent, const QString& proposedName)
{
    const QString filter = QCoreApplication::translate("zorvik::ui::FileDialogs", "Таблицы CSV (*.csv *.CSV)");
    return SaveWithFilter(parent, filter, QStringLiteral("csv"), proposedName);
}

QString QtFileDialogs::OpenNoise(QWidget* parent)
{
    return OpenWithFilters(parent, SoundFilter(), InstalledNoiseFolder());
}

} // namespace zorvik::ui

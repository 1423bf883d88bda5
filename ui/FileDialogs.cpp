/*
 * Asks the user for a file to open or save through Qt's modal dialogs. Two helpers hold the set-up
 * shared by the open and the save dialogs, and the QtFileDialogs methods only choose filter,
 * suffix and proposed name. An empty string means that no file was chosen, so callers must test
 * for it before using the path.
 */
#include "ui/FileDialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace zorvik::ui {

namespace {

const QString kTextFilter = QStringLiteral("Текстовые документы (*.txt *.TXT)");
const QString kAllFilesFilter = QStringLiteral("Все файлы (*)");
const QString kSoundFilter = QStringLiteral("Звуковые файлы (*.wav *.WAV)");

// Runs an open dialog with the first filter selected.
QString OpenWithFilters(QWidget* parent, const QString& firstFilter)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The second filter lets the user pick a file whose extension is not the expected one.
    dialog.setNameFilters({firstFilter, kAllFilesFilter});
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
    // Added only when the typed name has no extension: with "txt", "lesson" becomes "lesson.txt"
    // and "lesson.log" stays as it is.
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString QtFileDialogs::OpenText(QWidget* parent)
{
    return OpenWithFilters(parent, kTextFilter);
}

QString QtFileDialogs::SaveText(QWidget* parent, const QString& proposedName)
{
    return SaveWithFilter(parent, kTextFilter, QStringLiteral("txt"), proposedName);
}

QString QtFileDialogs::SaveCsv(QWidget* parent, const QString& proposedName)
{
    return SaveWithFilter(parent, QObject::tr("Таблицы CSV (*.csv *.CSV)"), QStringLiteral("csv"), proposedName);
}

QString QtFileDialogs::OpenNoise(QWidget* parent)
{
    return OpenWithFilters(parent, kSoundFilter);
}

} // namespace zorvik::ui

#include "ui/FileDialogs.h"

#include <QCoreApplication>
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

// Runs an open dialog with the first filter selected.
QString OpenWithFilters(QWidget* parent, const QString& firstFilter)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({firstFilter, AllFilesFilter()});
    dialog.selectNameFilter(firstFilter);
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
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({TextFilter()});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (!HasWildcard(proposedName))
        dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtFileDialogs::OpenNoise(QWidget* parent)
{
    return OpenWithFilters(parent, SoundFilter());
}

} // namespace zorvik::ui

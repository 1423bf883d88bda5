// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/FileDialogs.h"

#include "ui/form/InstalledNoise.h"
#include "ui/form/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QSettings>
#include <QStringList>

#include <iterator>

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

QLocale WindowLocale()
{
    return QLocale(WindowLanguage() == Language::English ? QLocale::English : QLocale::Russian);
}

// "12,06 КиБ": the size in binary units, in the window's language.
QString DataSize(const QLocale& locale, qint64 bytes)
{
    constexpr const char* kUnits[] = {
        QT_TRANSLATE_NOOP("zorvik::ui::FileDialogs", "байт"), QT_TRANSLATE_NOOP("zorvik::ui::FileDialogs", "КиБ"),
        QT_TRANSLATE_NOOP("zorvik::ui::FileDialogs", "МиБ"), QT_TRANSLATE_NOOP("zorvik::ui::FileDialogs", "ГиБ"),
        QT_TRANSLATE_NOOP("zorvik::ui::FileDialogs", "ТиБ"),
    };
    std::size_t unit = 0;
    double amount = static_cast<double>(bytes);
    for (; amount >= 1024 && unit + 1 < std::size(kUnits); ++unit)
        amount /= 1024;
    const QString number = unit == 0 ? locale.toString(bytes) : locale.toString(amount, 'f', 2);
    return number + QLatin1Char(' ') + QCoreApplication::translate("zorvik::ui::FileDialogs", kUnits[unit]);
}

// The dialog's list as the window's language writes it: the sizes and the
// dates of the files, which Qt writes in the desktop's locale, and with
// units that Qt's locale data has in English only.
class FileListInWindowLanguage : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QLocale locale = WindowLocale();
        switch (index.column()) {
        case kSizeColumn: return files->isDir(source) ? QString() : DataSize(locale, files->size(source));
        case kDateColumn: return locale.toString(files->lastModified(source), QLocale::ShortFormat);
        default: return QIdentityProxyModel::data(index, role);
        }
    }

private:
    static constexpr int kSizeColumn = 1;
    static constexpr int kDateColumn = 3;
};

// The keys of the folders last used, beside the settings' own.
QString FolderKey(bool noise)
{
    return noise ? QStringLiteral("Dialogs/NoiseFolder") : QStringLiteral("Dialogs/TextFolder");
}

// An open dialog with the first filter selected.
void PrepareOpen(QFileDialog& dialog, const QString& firstFilter)
{
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({firstFilter, AllFilesFilter()});
    dialog.selectNameFilter(firstFilter);
}

// A save dialog that asks before replacing a file.
void PrepareSave(QFileDialog& dialog, const QString& filter, const QString& suffix, const QString& proposedName)
{
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({filter});
    dialog.setDefaultSuffix(suffix);
    // A pattern such as "*.txt" is the filter already, never a name.
    if (!HasWildcard(proposedName))
        dialog.selectFile(proposedName);
}

} // namespace

bool HasWildcard(const QString& fileName)
{
    return fileName.contains(QLatin1Char('*')) || fileName.contains(QLatin1Char('?'));
}

QtFileDialogs::QtFileDialogs(QSettings* memory)
    : ownMemory_(memory ? nullptr : std::make_unique<QSettings>(QStringLiteral("Varnel"), QStringLiteral("Zorvik"))),
      memory_(memory ? memory : ownMemory_.get())
{
}

QtFileDialogs::~QtFileDialogs() = default;

QString QtFileDialogs::Run(QFileDialog& dialog, Kind kind)
{
    const QString key = FolderKey(kind == Kind::Noise);
    QString folder = memory_->value(key).toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = kind == Kind::Noise ? InstalledNoiseFolder() : QDir::homePath();
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    // The dialog uses its list until its very end: the list is its child.
    dialog.setProxyModel(new FileListInWindowLanguage(&dialog));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    memory_->setValue(key, QFileInfo(chosen).absolutePath());
    memory_->sync();
    return chosen;
}

QString QtFileDialogs::OpenText(QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    PrepareOpen(dialog, TextFilter());
    return Run(dialog, Kind::Text);
}

QString QtFileDialogs::SaveText(QWidget* parent, const QString& proposedName)
{
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    PrepareSave(dialog, TextFilter(), QStringLiteral("txt"), proposedName);
    return Run(dialog, Kind::Text);
}

QString QtFileDialogs::SaveCsv(QWidget* parent, const QString& proposedName)
{
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QString filter = QCoreApplication::translate("zorvik::ui::FileDialogs", "Таблицы CSV (*.csv *.CSV)");
    PrepareSave(dialog, filter, QStringLiteral("csv"), proposedName);
    return Run(dialog, Kind::Text);
}

QString QtFileDialogs::OpenNoise(QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    PrepareOpen(dialog, SoundFilter());
    return Run(dialog, Kind::Noise);
}

} // namespace zorvik::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>

namespace zorvik::ui {

namespace {

// Chooses the window's language and installs the translators for it. One table ties each language
// to its Qt locale and its code, and the choice, the list of codes and the loading all read it. A
// live WindowTranslation registers itself in a static pointer, through which WindowLanguage()
// learns what is shown. The application object must exist before one is constructed.
struct LanguageName {
    Language language;
    QLocale::Language locale;
    const char* code;
};

constexpr LanguageName kLanguages[] = {
    {Language::Russian, QLocale::Russian, "ru"},
    {Language::English, QLocale::English, "en"},
};

const LanguageName& NameOf(Language language)
{
    for (const LanguageName& name : kLanguages)
        if (name.language == language)
            return name;
    return kLanguages[0];
}

} // namespace

std::optional<Language> ChooseLanguage(const QString& code, const QStringList& uiLanguages)
{
    // A code that was given is decisive: an unknown one yields nothing rather than falling back to
    // the desktop's languages.
    if (!code.isEmpty()) {
        for (const LanguageName& name : kLanguages)
            if (code.compare(QLatin1String(name.code), Qt::CaseInsensitive) == 0)
                return name.language;
        return std::nullopt;
    }
    for (const QString& desktop : uiLanguages) {
        // Only the language part counts, not the country: with "de-DE" then "en-US", German
        // matches no row and English is returned.
        const QLocale::Language wanted = QLocale(desktop).language();
        for (const LanguageName& name : kLanguages)
            if (name.locale == wanted)
                return name.language;
    }
    return Language::Russian;
}

QString LanguageCodes()
{
    QStringList codes;
    for (const LanguageName& name : kLanguages)
        codes << QLatin1String(name.code);
    return codes.join(QStringLiteral(", "));
}

const WindowTranslation* WindowTranslation::live_ = nullptr;

Language WindowLanguage()
{
    return WindowTranslation::Shown();
}

Language WindowTranslation::Shown()
{
    return live_ ? live_->shown_ : Language::Russian;
}

WindowTranslation::WindowTranslation(Language language) : previous_(live_)
{
    // What is really shown, which differs from the request when the window's own translation fails
    // to load.
    Language shown = language;
    // Russian is the language of the window's own texts: only Qt's need one.
    if (language != Language::Russian) {
        const QLocale locale(NameOf(language).locale);
        if (own_.load(locale, QStringLiteral("zorvik"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
            QCoreApplication::installTranslator(&own_);
        } else {
            QTextStream(stderr) << "zorvik: the window's translation for " << locale.name()
                                << " is missing; the window stays in Russian\n";
            shown = Language::Russian;
        }
    }
    // Built from the language shown, not the one requested, so that Qt's dialogs match a window
    // that stayed in Russian.
    const QLocale locale(NameOf(shown).locale);
    if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
    else if (shown != Language::English) // Qt's own texts are English already
        QTextStream(stderr) << "zorvik: Qt's translation for " << locale.name()
                            << " is missing (package qt6-translations-l10n); its dialogs stay in English\n";
    // What Qt's own translation lacks comes with the program.
    if (shown == Language::Russian && qtGaps_.load(QStringLiteral(":/i18n/qtbase_gaps_ru.qm")))
        QCoreApplication::installTranslator(&qtGaps_);
    // Qt asks the translator installed last first, so the gaps file is searched before Qt's own
    // translation.
    shown_ = shown;
    live_ = this;
}

WindowTranslation::~WindowTranslation()
{
    // Removing a translator that was never installed does nothing, so no record of which ones
    // loaded is needed.
    QCoreApplication::removeTranslator(&qtGaps_);
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&own_);
    live_ = previous_;
}

} // namespace zorvik::ui

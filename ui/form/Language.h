// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's language: Russian, the language its texts are written in, or
// English through the bundled translation. It follows the desktop unless
// the command line names one; Qt's own dialogs and menus follow it too.

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <optional>

class QCoreApplication;

namespace zorvik::ui {

enum class Language { Russian, English };

// The language for `code` ("ru" or "en", any case) when it is given,
// otherwise the first of the desktop's languages (QLocale::uiLanguages())
// that the window has, Russian when it has none of them. Nothing for a
// code the window has no language for.
std::optional<Language> ChooseLanguage(const QString& code, const QStringList& uiLanguages);

// The codes ChooseLanguage takes, for the help and the refusal.
QString LanguageCodes();

// The language the window's texts are shown in now: the one of the
// installed WindowTranslation, Russian while none is installed.
Language WindowLanguage();

// The window's translation and Qt's own for one language, installed for as
// long as this object lives. Only one lives at a time.
class WindowTranslation {
public:
    explicit WindowTranslation(Language language);
    ~WindowTranslation();
    WindowTranslation(const WindowTranslation&) = delete;
    WindowTranslation& operator=(const WindowTranslation&) = delete;

    // The language of the live translation, Russian while none lives.
    static Language Shown();

private:
    static const WindowTranslation* live_;
    const WindowTranslation* previous_;
    Language shown_ = Language::Russian;
    QTranslator own_;
    QTranslator qt_;
    QTranslator qtGaps_; // Russian for the texts qtbase_ru lacks
};

} // namespace zorvik::ui

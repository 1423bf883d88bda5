// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/LatinMnemonics.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>

#include <iterator>

namespace zorvik::ui {

namespace {

// The Russian layout (ЙЦУКЕН) over the keys of the Latin one, row by row.
constexpr char16_t kRussianRows[] = u"ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ";
constexpr int kLatinKeys[] = {
    Qt::Key_Q, Qt::Key_W, Qt::Key_E, Qt::Key_R, Qt::Key_T, Qt::Key_Y, Qt::Key_U, Qt::Key_I, Qt::Key_O,
    Qt::Key_P, Qt::Key_BracketLeft, Qt::Key_BracketRight, Qt::Key_A, Qt::Key_S, Qt::Key_D, Qt::Key_F,
    Qt::Key_G, Qt::Key_H, Qt::Key_J, Qt::Key_K, Qt::Key_L, Qt::Key_Semicolon, Qt::Key_Apostrophe,
    Qt::Key_Z, Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_B, Qt::Key_N, Qt::Key_M, Qt::Key_Comma,
    Qt::Key_Period, Qt::Key_QuoteLeft,
};
static_assert(std::size(kRussianRows) - 1 == std::size(kLatinKeys), "one Latin key for each Russian letter");

// The underlined character of a caption: the one after a single '&'.
QChar MnemonicOf(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1];
        ++i; // "&&" is a plain '&'
    }
    return {};
}

} // namespace

int LatinKeyOf(char16_t cyrillic)
{
    const char16_t upper = QChar(cyrillic).toUpper().unicode();
    for (std::size_t i = 0; i + 1 < std::size(kRussianRows); ++i)
        if (kRussianRows[i] == upper)
            return kLatinKeys[i];
    return 0;
}

void AddLatinMnemonics(QWidget* window)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const int key = LatinKeyOf(MnemonicOf(button->text()).unicode());
        if (key == 0)
            continue;
        const QKeySequence keys(Qt::ALT | Qt::Key(key));
        // Like the mnemonic itself: only while the button shows, taking the
        // focus where a Tab could, then pressed with a short flash.
        auto* shortcut = new QShortcut(keys, button);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, button, [button] {
            if (!button->isEnabled())
                return;
            if (button->focusPolicy() & Qt::TabFocus)
                button->setFocus(Qt::ShortcutFocusReason);
            button->animateClick();
        });
    }
}

} // namespace zorvik::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's failure messages, whole in the window's language: the texts
// of the core's, the sound engine's and the history's failures in that
// language, and a detail of the other language left out rather than mixed
// in (a file's name is kept whole).

#include <QCoreApplication>
#include <QString>

#include <exception>

namespace zorvik {
class Error;
} // namespace zorvik

namespace zorvik::ui {

class WindowMessages {
    Q_DECLARE_TR_FUNCTIONS(WindowMessages)
public:
    static QString For(const Error& error);
    // A failure that is the program's own fault, not the user's.
    static QString ForInternal(const std::exception& error);
};

} // namespace zorvik::ui

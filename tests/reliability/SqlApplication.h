// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt SQL finds its SQLite driver through the application object: the tests
// of the history make one, once, before the first store.

#include <QCoreApplication>

namespace zorvik::test {

inline void EnsureSqlApplication()
{
    static int argc = 1;
    static char name[] = "zorvik-test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

} // namespace zorvik::test

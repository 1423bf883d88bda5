// SPDX-License-Identifier: GPL-3.0-or-later
// Run once with LC_ALL=ru_RU.UTF-8 and once with en_US.UTF-8 (set by CTest):
// Qt reads the locale from the environment, whether or not the system has
// that locale generated.

#include "competition/ProtocolDate.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace zorvik {
namespace {

// The short date of each locale the test runs in, written out so that a
// protocol in the wrong locale's format fails.
QString ShortFormatOfTheTestLocale()
{
    const char* locale = std::getenv("LC_ALL");
    const std::string_view name = locale ? locale : "";
    if (name == "ru_RU.UTF-8")
        return QStringLiteral("dd.MM.yyyy");
    if (name == "en_US.UTF-8")
        return QStringLiteral("M/d/yy");
    return {};
}

TEST(ProtocolDate, IsTodayInTheShortFormatOfTheUsersLocale)
{
    const QString format = ShortFormatOfTheTestLocale();
    ASSERT_FALSE(format.isEmpty()) << "run with LC_ALL set to ru_RU.UTF-8 or en_US.UTF-8";
    const QDate before = QDate::currentDate();
    const std::string today = TodayForProtocol();
    const QDate after = QDate::currentDate();
    EXPECT_TRUE(today == before.toString(format).toStdString() || today == after.toString(format).toStdString())
        << today;
}

} // namespace
} // namespace zorvik

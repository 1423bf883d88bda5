// SPDX-License-Identifier: GPL-3.0-or-later
// Run with LC_ALL=ru_RU.UTF-8 (set by CTest): Qt reads the locale from the
// environment, whether or not the system has that locale generated.

#include "competition/ProtocolDate.h"

#include <QDate>

#include <gtest/gtest.h>

namespace zorvik {
namespace {

TEST(ProtocolDate, IsTodayInTheShortFormatOfTheUsersLocale)
{
    const QDate before = QDate::currentDate();
    const std::string today = TodayForProtocol();
    const QDate after = QDate::currentDate();
    EXPECT_TRUE(today == before.toString(QStringLiteral("dd.MM.yyyy")).toStdString() ||
                today == after.toString(QStringLiteral("dd.MM.yyyy")).toStdString())
        << today;
}

} // namespace
} // namespace zorvik

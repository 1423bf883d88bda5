// SPDX-License-Identifier: GPL-3.0-or-later
#include "competition/ProtocolDate.h"

#include "common/Cp1251.h"

#include <QDate>
#include <QLocale>

namespace zorvik {

// Formats the current local date in the system locale's short form and converts the resulting
// UTF-8 to Windows-1251.
std::string TodayForProtocol()
{
    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    return Utf8ToCp1251(today.toStdString());
}

} // namespace zorvik

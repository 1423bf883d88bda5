// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A made-up history for the benchmarks: the store makes the schema, then
// `fill` writes the checks straight into it through a connection of its
// own, in one transaction (the store's triggers sum them by day).
#include "history/HistoryStore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <functional>

namespace zorvik::bench {

inline void FillHistory(const QString& path, const std::function<void(QSqlDatabase&)>& fill)
{
    {
        history::HistoryStore store(path);
        store.CheckCount(); // makes the schema
    }
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery(db).exec(QStringLiteral("BEGIN"));
        fill(db);
        QSqlQuery(db).exec(QStringLiteral("COMMIT"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

} // namespace zorvik::bench

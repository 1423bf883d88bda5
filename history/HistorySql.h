// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history's own way of running a statement: a failure is thrown as the
// database's error, to become one of the history's failures where the
// statement was meant for reading or for writing.

#include <QSqlError>
#include <QSqlQuery>
#include <QString>

namespace zorvik::history {

// A statement that failed, carried out of the body that ran it.
struct SqlFailure {
    QSqlError error;
};

inline void Exec(QSqlQuery& query)
{
    if (!query.exec())
        throw SqlFailure{query.lastError()};
}

inline void Exec(QSqlQuery& query, const QString& statement)
{
    if (!query.exec(statement))
        throw SqlFailure{query.lastError()};
}

inline void Prepare(QSqlQuery& query, const QString& statement)
{
    if (!query.prepare(statement))
        throw SqlFailure{query.lastError()};
}

// The first column of the first row of a statement without parameters.
inline QVariant Single(QSqlQuery& query, const QString& statement)
{
    Exec(query, statement);
    return query.next() ? query.value(0) : QVariant();
}

} // namespace zorvik::history

#pragma once

// What an import reads from an Access file: always its first user table, by name. Failures are thrown.

#include "platform/jet/JetTable.h"

#include <QStringList>

/// The names of the columns, without reading any row.
QStringList accessFieldNames(const QString& path);

JetTable readAccessTable(const QString& path);

/// The calendar table of Zudu 8.1, whose "BeginTime" and "EndTime" are completed with the day in "Date".
JetTable readZudu81Calendar(const QString& path);

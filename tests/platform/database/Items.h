#pragma once

// A small database of our own, for the tests of the database layer.

#include "platform/database/Connection.h"

/// Creates `name` in the home folder with a table Items (ID, Name, Content) and the given names, and gives its path.
QString newItemsFile(const QString& name, const QStringList& names = {}, const QString& password = {});

/// The names of Items in the order of `orderBy`.
QStringList itemNames(Connection& database, const QString& orderBy = "ID");

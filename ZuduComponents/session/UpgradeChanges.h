#pragma once

// What the upgrade steps change, for Upgrades.cpp. Each function runs inside its step's transaction and throws on
// failure.

#include "platform/base/Error.h"
#include "platform/database/TableLayout.h"
#include "platform/database/Value.h"

class Connection;
class CSession;

namespace upgrade {

/// A failure that an upgrade step reports by its description alone: the error's flag, code and procedure stay as
/// they were.
class Refusal : public Error {
public:
    explicit Refusal(const QString& description) : Error(0, description) {}
};

/// A protected folder that a step creates when there is none of that name.
struct SystemFolder {
    QString name;
    QString parent;
    int type;
    /// Why the step fails when the parent is missing.
    QString noParent;
};

/// Creates the folder under its protected parent unless a protected folder of its name exists.
void ensureSystemFolder(CSession& session, const SystemFolder& folder);

/// Adds the column unless the table has it, and then gives every row `fill`, unless that is Null.
void addColumnOnce(Connection& database, const QString& table, const Column& column, const Value& fill = {});

void to9_2_1(CSession& session);

} // namespace upgrade

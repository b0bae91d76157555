#pragma once

#include "platform/base/Error.h"
#include "platform/database/Value.h"

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

/// One prepared statement, for the use of Connection and Recordset.
class Statement {
public:
    Statement(sqlite3* database, const QString& sql);

    /// Needs one value for each parameter.
    void bind(const Values& values);
    /// Whether there is a row. At the end and after a failure the statement has let go of its locks.
    bool step();
    void reset();

    sqlite3_stmt* handle() const { return mHandle.get(); }

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* handle) const;
    };

    std::unique_ptr<sqlite3_stmt, Finalizer> mHandle;
};

/// A result code of the engine, in words for the user.
Error engineError(sqlite3* database, int code);

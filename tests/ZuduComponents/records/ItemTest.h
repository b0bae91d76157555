#pragma once

// What the tests of the item records share.

#include "tests/support/TestDatabase.h"

/// A new database, with ways to take away what the items rely on.
class ItemTest : public DatabaseTest {
protected:
    /// Writes the row directly and gives its ID.
    int insertCategory(const QString& name) const
    {
        database().execute("INSERT INTO Categories (CAT_Name) VALUES (?)", {name});
        return database().queryInteger("SELECT max(CAT_ID) FROM Categories").value();
    }

    void renameFolder(const QString& from, const QString& to) const
    {
        database().execute("UPDATE Folders SET FLD_Name = ? WHERE FLD_Name = ?", {to, from});
    }

    void deleteFolder(const QString& name) const
    {
        database().execute("DELETE FROM Folders WHERE FLD_Name = ?", {name});
    }
};

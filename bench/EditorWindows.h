#pragma once

// The item editors as a double click in a list opens them, for the benchmark: the program's own windows on the
// program-wide session, on a stored item of each kind.

#include "zudu/common/ItemKinds.h"

#include <QString>

#include <memory>

class EditorWindows {
public:
    /// Opens the database in the program's session and finds an item of each kind. Throws when it cannot.
    explicit EditorWindows(const QString& databasePath);
    ~EditorWindows();

    /// Loads the item, opens its editor and paints it.
    void open(FolderType type);
    /// Closes the editor without saving and frees it.
    void close();

private:
    class Parts;
    std::unique_ptr<Parts> mParts;
};

#pragma once

#include "zudu/search/FindQuery.h"

#include <QDialog>

class QTreeWidget;
class Workspace;

/// "Matches List": every item that a search matches, from which the user goes to one and opens it. It stays on top
/// of the other windows, and closing it ends it.
class frmFindList : public QDialog {
public:
    frmFindList(Workspace& workspace, QWidget* parent);

    /// Replaces the rows by the items of the query, which buildFindQuery made with `listed`. Throws an Error when the
    /// query fails; the rows stay as they were then.
    void LoadControls(FolderType type, const BoundQuery& query);

private:
    void DisplaySelectedItem();

    Workspace& mWorkspace;
    QTreeWidget* mMatches;
    FolderType mType = FT_Notes;
};

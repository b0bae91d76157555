#include "zudu/editors/FolderRules.h"

#include "ZuduComponents/session/CFolder.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Prompts.h"
#include "zudu/editors/FolderView.h"

#include <QSet>

namespace {

/// Asks the database, since the tree does not know of other users' moves.
bool liesWithin(int folderID, int ancestorID)
{
    QSet<int> visited;
    for (int id = folderID; id > 0 && !visited.contains(id); id = loadFolder(id)->ParentID())
        visited.insert(id);
    return visited.contains(ancestorID);
}

} // namespace

bool refusedAsProtected(QWidget* parent, const CFolder* folder, const QString& verb)
{
    if (!folder || !folder->Protected())
        return false;
    prompt::show(parent, {"You cannot " + verb + " a protected folder!"});
    return true;
}

void moveFolderTo(FolderView& tree, CFolder& folder, int parentID)
{
    if (liesWithin(parentID, folder.ID()))
        throw Failure("A folder cannot be moved into itself or into one of its own folders.");
    if (tree.LoadFolderInTreeView(parentID))
        tree.AddChildFolderNodes(parentID);
    folder.SetParentID(parentID);
    checkSession(folder.Save());
    tree.moveNode(folder.ID(), parentID);
}

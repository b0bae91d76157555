#include "ZuduComponents/session/FolderTree.h"

#include "platform/database/Connection.h"
#include "platform/database/DatabaseError.h"

namespace folderTree {

void Visits::enter(int folderID)
{
    if (mSeen.contains(folderID))
        throw Error(databaseError::damaged, QString("The folder tree leads back to folder %1").arg(folderID));
    mSeen.insert(folderID);
}

std::vector<int> pathToTop(Connection& database, int folderID)
{
    std::vector<int> path;
    Visits visits;
    int id = folderID;
    do {
        visits.enter(id);
        path.push_back(id);
        const Recordset row = database.query("SELECT FLD_ParentID FROM Folders WHERE FLD_ID=?", {id});
        if (row.atEnd())
            throw Error(databaseError::noRow, QString("There is no folder %1").arg(id));
        id = row.requiredInteger(0);
    } while (id != 0);
    return path;
}

} // namespace folderTree

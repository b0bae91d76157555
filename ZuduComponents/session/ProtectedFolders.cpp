// Finding the system folders, which are known by their names alone.

#include "ZuduComponents/session/CSession.h"
#include "platform/database/Connection.h"

int CSession::protectedFolderID(const QString& name) const
{
    return database()
        .queryInteger("SELECT FLD_ID FROM Folders WHERE FLD_Name=? AND FLD_Protected=1 ORDER BY FLD_ID", {name})
        .value_or(-1);
}

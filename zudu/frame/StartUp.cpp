#include "zudu/frame/StartUp.h"

#include "ZuduComponents/session/CSession.h"
#include "platform/base/StagedFile.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/frame/Login.h"
#include "zudu/frame/OpenDatabase.h"

#include <QFileInfo>

bool connectAtStart(QWidget* parent)
{
    StagedFile::removeRecordedLeftovers();
    gstrDatabasePath = chooseStartDatabase();
    if (!QFileInfo(gstrDatabasePath).isFile())
        return false;
    if (!guarded(
            parent, "OpenDatabase", [] { gstrDatabasePath = OpenDatabase(*gobjSession, gstrDatabasePath); },
            "Connection error"))
        return false;
    if (logIn(parent, RememberedLogin::Use))
        return true;
    gobjSession->DisconnectFromDatabase();
    return false;
}

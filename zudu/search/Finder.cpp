#include "zudu/search/Finder.h"

#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/database/Connection.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Workspace.h"
#include "zudu/search/frmFind.h"
#include "zudu/search/frmFindList.h"

namespace {

struct Hit {
    int itemID = 0;
    int folderID = 0;
};

/// Reads the first row only, and lets go of the statement before anything is shown.
std::optional<Hit> firstHit(const BoundQuery& query)
{
    const Recordset rows = gobjSession->database().query(query.sql, query.values);
    if (rows.atEnd())
        return std::nullopt;
    return Hit{rows.integer(0), rows.integer(1)};
}

} // namespace

Finder::Finder(Workspace& workspace, QObject* parent) : QObject(parent), mWorkspace(workspace) {}

Finder::~Finder()
{
    delete mDialog;
    delete mMatches;
}

frmFind* Finder::dialog() const
{
    return mDialog;
}

frmFindList* Finder::matchesList() const
{
    return mMatches;
}

void Finder::showDialog()
{
    guarded(mWorkspace.mainWindow(), "Find", [this] { openDialog(); });
}

void Finder::findCallNotes(const QString& title)
{
    guarded(mWorkspace.mainWindow(), "Find", [this, &title] { openDialog().presetCallNotes(title); });
}

void Finder::findNext()
{
    forgetHitInOtherData();
    if (mLastHitID > 0)
        FindItem(false);
}

frmFind& Finder::openDialog()
{
    mFolderID = mWorkspace.selectedFolderID();
    if (!mDialog) {
        const std::shared_ptr<CFolder> folder = mFolderID > 0 ? gobjSession->GetFolder(mFolderID) : nullptr;
        mDialog = new frmFind(folder ? folder->ItemsType() : FT_ALARMS, mWorkspace.mainWindow());
        connect(mDialog, &frmFind::changed, this, [this] { mLastHitID = 0; });
        connect(mDialog, &frmFind::findRequested, this, &Finder::findFromDialog);
        mLastHitID = 0;
    }
    mDialog->show();
    mDialog->raise();
    mDialog->activateWindow();
    return *mDialog;
}

void Finder::findFromDialog()
{
    mRequest = mDialog->request();
    FindItem(true);
}

void Finder::forgetHitInOtherData()
{
    if (mLastHitID > 0 && mHitSession.lock() != gobjSession) {
        mLastHitID = 0;
        mFolderID = mWorkspace.selectedFolderID();
    }
}

void Finder::FindItem(bool showList)
{
    forgetHitInOtherData();
    // What is said goes over the window that asked, which then has the keyboard back.
    QWidget* parent = showList && mDialog ? mDialog.get() : mWorkspace.mainWindow();
    std::optional<Hit> hit;
    if (!guarded(parent, "FindItem", [&] { hit = firstHit(buildFindQuery(mRequest, mFolderID, mLastHitID)); }))
        return;
    if (!hit) {
        mLastHitID = 0;
        // An open list shows this search's matches, none when it has none, rather than the last one's.
        if (showList && mMatches && !guarded(parent, "FindItem", [this] { loadMatches(); }))
            return;
        prompt::show(parent, {"No records found to match your criteria", productName, QMessageBox::Information});
        return;
    }

    mLastHitID = hit->itemID;
    mHitSession = gobjSession;
    mFolderID = hit->folderID;
    mWorkspace.GoToItem(mRequest.type, mFolderID, mLastHitID, false);
    if (showList)
        guarded(parent, "FindItem", [this] { showMatches(); });
}

void Finder::loadMatches()
{
    mMatches->LoadControls(mRequest.type, buildFindQuery(mRequest, mFolderID, 0, true));
}

void Finder::showMatches()
{
    if (!mMatches)
        mMatches = new frmFindList(mWorkspace, mWorkspace.mainWindow());
    loadMatches();
    mMatches->show();
    mWorkspace.placeAtBottomLeft(*mMatches);
}

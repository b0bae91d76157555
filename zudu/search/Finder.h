#pragma once

#include "zudu/search/FindQuery.h"

#include <QObject>
#include <QPointer>

#include <memory>

class CSession;
class Workspace;
class frmFind;
class frmFindList;

/// The program's search: the find dialog, the hit it goes on from, and the list of all matches.
///
/// A search goes to the first match whose ID is above that of the last hit, and remembers the new hit. Any change in
/// the dialog, a search without a hit, and other data (another file, or a restored one) make the next one start from
/// the beginning.
class Finder : public QObject {
public:
    Finder(Workspace& workspace, QObject* parent);
    ~Finder() override;

    /// "Find Item": shows the dialog. A new one starts on the type of the folder selected in the tree.
    void showDialog();
    /// Shows the dialog set to find the notes whose title holds `title`.
    void findCallNotes(const QString& title);
    /// "Find Next": goes to the next hit of the last search; after the last hit, and before any, it does nothing.
    void findNext();

    /// The ID of the last hit; 0 when the next search starts from the beginning.
    int lastHitID() const { return mLastHitID; }
    /// Null while none is open.
    frmFind* dialog() const;
    frmFindList* matchesList() const;

private:
    /// The find folder becomes the one selected in the tree.
    frmFind& openDialog();
    void findFromDialog();
    /// Goes to the next hit, and with `showList` lists all matches.
    void FindItem(bool showList);
    void showMatches();
    /// Fills the open matches list with every match of the search.
    void loadMatches();
    /// A hit in other data says nothing about where to go on in these.
    void forgetHitInOtherData();

    Workspace& mWorkspace;
    QPointer<frmFind> mDialog;
    QPointer<frmFindList> mMatches;
    FindRequest mRequest;
    /// Where a search in the current folder looks: the selected folder when the dialog came up, then each hit's.
    int mFolderID = 0;
    int mLastHitID = 0;
    std::weak_ptr<CSession> mHitSession;
};

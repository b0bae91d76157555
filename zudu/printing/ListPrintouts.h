#pragma once

// Printouts of one line for each item: the list of a folder, and the list of all contacts.

#include "zudu/common/ItemKinds.h"

class clsPrintDocument;

/// Makes a new document a list printout: the margins, the title line "Tasks List" where the preferences ask for it,
/// the column heads of the kind, one line for each item in the given order, and the footer where it is asked for.
void buildItemsList(clsPrintDocument& document, FolderType type, const Items& items);
/// The same for "Contact List", whose lines have no column heads.
void buildContactList(clsPrintDocument& document, const Items& contacts);

/// What a folder's list printout loads: its items, or every one of its kind for "All Events" and "All Tasks", in the
/// order of the list. The folder ID is a number, so it can stand in the text.
QString itemsListCriteria(FolderType type, int folderID, bool gathersAll);
inline const QString contactListCriteria = "1=1 ORDER BY CNT_LastName, CNT_Firstname, CNT_MI";

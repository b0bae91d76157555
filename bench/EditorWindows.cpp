#include "bench/EditorWindows.h"

#include "ZuduComponents/session/CSession.h"
#include "bench/BenchSession.h"
#include "bench/BenchWorkspace.h"
#include "platform/base/Error.h"
#include "platform/database/Connection.h"
#include "zudu/common/Globals.h"
#include "zudu/editors/Editors.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

#include <map>

namespace {

/// The first item of each kind; for events one of the user's own, not a birthday or due date.
const std::map<FolderType, const char*> firstItems = {
    {FT_CONTACTS, "SELECT MIN(CNT_ID) FROM Contacts"}, {FT_TASKS, "SELECT MIN(TSK_ID) FROM Tasks"},
    {FT_Notes, "SELECT MIN(NOT_ID) FROM Notes"},       {FT_EVENTS, "SELECT MIN(EVE_ID) FROM Events WHERE EVE_Type='E'"},
    {FT_ALARMS, "SELECT MIN(ALA_ID) FROM Alarms"},
};

} // namespace

class EditorWindows::Parts {
public:
    explicit Parts(const QString& databasePath)
    {
        gobjSession = benchSession(databasePath);
        for (const auto& [type, query] : firstItems) {
            const std::optional<int> id = gobjSession->database().queryInteger(query);
            if (!id)
                throw Error(0, QString("The database has no item of the kind ") + itemKind(type).singular);
            itemIDs[type] = *id;
        }
    }

    ~Parts() { gobjSession.reset(); }

    QWidget window;
    BenchWorkspace workspace{window};
    std::map<FolderType, int> itemIDs;
    QPointer<QWidget> editor;
};

EditorWindows::EditorWindows(const QString& databasePath) : mParts(std::make_unique<Parts>(databasePath)) {}

EditorWindows::~EditorWindows()
{
    close();
}

void EditorWindows::open(FolderType type)
{
    ItemPtr item = itemKind(type).get(*gobjSession, mParts->itemIDs.at(type));
    if (!item)
        throw Error(0, gobjSession->GetEntireErrorDesc());
    mParts->editor = openEditor(mParts->workspace, type, std::move(item));
    mParts->editor->repaint();
}

void EditorWindows::close()
{
    if (!mParts->editor)
        return;
    mParts->editor->findChild<QPushButton*>("cmdCancel")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

#pragma once

#include "zudu/common/Workspace.h"

#include <QStringList>

/// Stands in for the main window: answers from its public members, and writes down what it was asked to do.
class FakeWorkspace : public Workspace {
public:
    int folderID = 0;
    ShownContent shown;
    ListedItems listed;
    CalendarViewType viewType = CalendarViewType::Monthly;
    /// Each call as its name and arguments: "UpdateFolderContent", "GoToItem 2 7 12 1".
    QStringList calls;

    QWidget* mainWindow() override { return nullptr; }
    int selectedFolderID() const override { return folderID; }
    ShownContent shownContent() const override { return shown; }
    ListedItems listedItems() const override { return listed; }
    CalendarViewType calendarViewType() const override { return viewType; }

    void placeAtBottomLeft(QWidget&) override { record("placeAtBottomLeft"); }
    void selectRow(int row) override { record("selectRow", row); }
    void UpdateFolderContent() override { record("UpdateFolderContent"); }
    void showItemChange(const ItemChange& change) override
    {
        record("showItemChange", change.type, change.itemID, change.folderBefore, change.folderAfter);
    }
    void ShowTodayPage() override { record("ShowTodayPage"); }
    void printTodayPage() override { record("printTodayPage"); }
    void GoToFolder(int id) override { record("GoToFolder", id); }
    void GoToItem(FolderType type, int folder, int item, bool open) override
    {
        record("GoToItem", type, folder, item, open);
    }
    void openItem(FolderType type, int item) override { record("openItem", type, item); }
    void findCallNotes(const QString& name) override { record("findCallNotes " + name); }
    void showConnectionState() override { record("showConnectionState"); }
    void applySettings() override { record("applySettings"); }

private:
    template <typename... Numbers>
    void record(QString call, Numbers... numbers)
    {
        ((call += ' ' + QString::number(int(numbers))), ...);
        calls.append(call);
    }
};

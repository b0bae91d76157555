#pragma once

#include "zudu/common/Workspace.h"

/// What the measured windows ask of the main window: nothing is opened from them and no other user is followed.
class BenchWorkspace : public Workspace {
public:
    explicit BenchWorkspace(QWidget& window) : mWindow(window) {}

    QWidget* mainWindow() override { return &mWindow; }
    void placeAtBottomLeft(QWidget&) override {}
    int selectedFolderID() const override { return 0; }
    ShownContent shownContent() const override { return {}; }
    ListedItems listedItems() const override { return {}; }
    void selectRow(int) override {}
    void UpdateFolderContent() override {}
    void showItemChange(const ItemChange&) override {}
    void ShowTodayPage() override {}
    void printTodayPage() override {}
    void GoToFolder(int) override {}
    void GoToItem(FolderType, int, int, bool) override {}
    void openItem(FolderType, int) override {}
    void findCallNotes(const QString&) override {}
    CalendarViewType calendarViewType() const override { return CalendarViewType::EventsList; }
    void showConnectionState() override {}
    void applySettings() override {}

private:
    QWidget& mWindow;
};

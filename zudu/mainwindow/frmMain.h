#pragma once

#include "zudu/common/Workspace.h"

#include <QMainWindow>

class Actions;
class CallerID;
class ContentFrames;
class ContentWatch;
class FolderContent;
class Finder;
class FolderTree;
class QLabel;
class ReminderTimers;
class SplitterBar;
class QSplitter;
class TrayIcon;
class ViewCommands;

/// The main window. It assembles the folder tree, the content frames, the menus and the commands, and is the program's
/// Workspace.
///
/// It is created with a new, disconnected session. Its first showing opens the start database and logs the user in;
/// closing it asks, saves the window's state and ends the program, unless another window refuses to close.
class frmMain : public QMainWindow, public Workspace {
    Q_OBJECT

public:
    frmMain();
    ~frmMain() override;

    QWidget* mainWindow() override { return this; }
    void placeAtBottomLeft(QWidget& window) override;
    int selectedFolderID() const override;
    ShownContent shownContent() const override;
    ListedItems listedItems() const override;
    void selectRow(int row) override;
    void UpdateFolderContent() override;
    void showItemChange(const ItemChange& change) override;
    void ShowTodayPage() override;
    void printTodayPage() override;
    void GoToFolder(int folderID) override;
    void GoToItem(FolderType type, int folderID, int itemID, bool open) override;
    void openItem(FolderType type, int itemID) override;
    void findCallNotes(const QString& name) override;
    CalendarViewType calendarViewType() const override;
    void showConnectionState() override;
    void applySettings() override;

    /// The folder on show in a list or the calendar; 0 under a page.
    int shownFolderID() const;
    /// Whether the shown folder's changes by other users are followed.
    bool watchesShownFolder() const;

signals:
    /// The window has closed for good: the program may end.
    void exited();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* centralArea();
    void addContent();
    void addCommands();
    void addTodayPage();
    void readViewSettings();

    void startUp();
    bool unload();
    void saveWindowState() const;

    /// With the Today page to come, no folder is shown first.
    void ShowConnectedState(bool todayFollows = false);
    void ShowDisconnectedState();
    /// After a save found the folder gone: the tree is read again, and where the folder on show was it or within it,
    /// the nearest remaining folder above takes its place, or the Today page.
    void forgetGoneFolder(int folderID);
    void clearContent();
    void widenTreeToFit();
    void updateActions();

    /// Shows a folder's items in their list or in the calendar; 0 shows the Today page.
    void DisplayFolderContent(int folderID);
    /// The title and the menus for what FolderContent has shown; the frames follow it by themselves.
    void showContent(const ShownContent& shown);

    Actions* mActions;
    FolderTree* mTree;
    ContentFrames* mContent;
    FolderContent* mFolderContent = nullptr;
    ContentWatch* mWatch = nullptr;
    QLabel* mTitle;
    QSplitter* mSplitter;
    SplitterBar* mBar;
    QLabel* mStatusText;
    ViewCommands* mView = nullptr;
    TrayIcon* mTray;
    Finder* mFinder;
    ReminderTimers* mReminders;
    CallerID* mCallerID;

    bool mFirstActivation = true;
};

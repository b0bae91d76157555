#pragma once

// The program's main window for the benchmark, started on the Today page with a remembered login and walked through
// the folder tree by clicks, as a user goes from folder to folder.

#include <QString>

#include <memory>

class frmMain;

class FolderWalk {
public:
    /// Starts the window on the database and waits for its Today page. Throws when it cannot.
    explicit FolderWalk(const QString& databasePath);
    ~FolderWalk();

    /// A click on the node of the first folder of that name.
    void click(const QString& folderName);

    /// A click on the folder's node in the tree; returns once what the folder shows is painted. Throws when the folder
    /// is not the one shown afterwards.
    void click(int folderID);

    /// Opens the editor of the contact with the lowest ID, as the Edit command does, and types this first name.
    void editContact(const QString& firstName);
    /// Clicks OK in that editor; returns once the window is painted with the change. Throws when the shown list does
    /// not show the name that was typed.
    void saveContact();

private:
    std::unique_ptr<frmMain> mWindow;
    int mContactID = 0;
    QString mFirstName;
};

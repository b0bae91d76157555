#pragma once

// The program's start for the benchmark: from the end of the splash to the main window with the Today page, on the
// benchmark's database with a remembered login.

#include <QString>

#include <memory>

class frmMain;

class StartWindow {
public:
    /// Makes the database the one to start with, and its first user's login a remembered one. Throws when it cannot.
    explicit StartWindow(const QString& databasePath);

    /// Creates and shows the main window, and returns once the Today page is filled; then closes it again.
    void start();
    /// The same, leaving the window open. Throws when the Today page does not come.
    std::unique_ptr<frmMain> open();
};

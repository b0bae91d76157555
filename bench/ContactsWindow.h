#pragma once

// The contacts folder as the main window shows it, for the benchmark: the program's own item lists and folder content
// on the program-wide session, painted on whatever platform the application runs on.

#include <QString>

#include <memory>

class ContactsWindow {
public:
    /// Opens the database in the program's session. Throws when it cannot.
    explicit ContactsWindow(const QString& databasePath);
    ~ContactsWindow();

    /// Loads the first contacts folder into its list, which sorts it, and paints the list.
    void showContacts();
    /// Empties the list, as showing another folder would.
    void clear();
    /// A click on a column's header, which sorts the list by that column, and the painting that follows.
    void sortBy(int column);
    int columnCount() const;

private:
    class Parts;
    std::unique_ptr<Parts> mParts;
};

/// The memory that this process alone holds (its unique set size: private clean and private dirty pages), in
/// megabytes; 0 where the system does not tell. Unlike the proportional size, it does not move with what other
/// processes on the machine happen to share.
double privateMemory();

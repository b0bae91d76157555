#pragma once

#include <QDialog>

class CUser;
class QTreeWidget;

/// The list of the database's user accounts, for an administrator.
class frmUsers : public QDialog {
public:
    explicit frmUsers(QWidget* parent);

private:
    QLayout* createButtons();
    void UpdateUsersList();
    void sortBy(int column);

    void newUser();
    void editUser();
    void deleteUser();
    void emailAll();
    void exportList();
    void openEditor(CUser& user);
    int selectedID() const;

    QTreeWidget* mUsers;
    Qt::SortOrder mNextOrder = Qt::AscendingOrder;
};

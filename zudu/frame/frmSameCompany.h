#pragma once

#include <QDialog>

#include <optional>

class CContact;
class QListWidget;

/// Lets the user choose among the contacts who work for the same company as a given one.
class frmSameCompany : public QDialog {
public:
    frmSameCompany(const CContact& contact, QWidget* parent);

    /// Shows the dialog and gives the ID of the chosen contact.
    std::optional<int> choose();

private:
    void load(const QString& company);

    QListWidget* mContacts;
};

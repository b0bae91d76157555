#pragma once

#include <QDialog>

#include <optional>

class QTreeWidget;

/// Lets the user choose one note of the whole database, by its title.
class frmSelectNote : public QDialog {
public:
    explicit frmSelectNote(QWidget* parent);

    /// Shows the dialog and gives the ID of the chosen note; nothing after Cancel or without a chosen row.
    std::optional<int> choose();

private:
    void LoadControls();
    void sortBy(int column);

    QTreeWidget* mNotes;
    Qt::SortOrder mSortOrder = Qt::AscendingOrder;
};

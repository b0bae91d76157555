#pragma once

#include <QDialog>

#include <optional>

class FolderView;

/// Lets the user choose a destination among all folders. Whether it suits is the caller's business.
class frmFolderMove : public QDialog {
public:
    explicit frmFolderMove(QWidget* parent);

    /// Shows the dialog and gives the ID of the chosen folder, which is 0 for the root. It opens with `start`
    /// selected and in sight, when that folder is there; with 0, at the root with nothing selected.
    std::optional<int> choose(int start = 0);

private:
    FolderView* mFolders;
};

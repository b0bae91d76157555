#pragma once

#include "zudu/search/FindQuery.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QTreeWidget;

/// The modeless dialog in which the user chooses what to find: an item type, where to look and the criteria.
///
/// It only prepares the search: Find asks the Finder to run it. "Close" hides it with everything kept; its title bar
/// closes it for good.
class frmFind : public QDialog {
    Q_OBJECT

public:
    /// Starts with the item type `type`, or Alarms when that is none, in the whole database and with no criteria.
    frmFind(FolderType type, QWidget* parent);

    /// Makes it a search of the notes whose title holds `title`, whatever it held before.
    void presetCallNotes(const QString& title);
    FindRequest request() const;

signals:
    /// The criteria, the type or the location changed: the next search starts from the beginning.
    void changed();
    void findRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    /// Each showing starts in the criteria, with Find for Enter, whichever button was pressed last.
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createCriteria();
    QWidget* createLocation();
    QWidget* createButtons();

    FolderType chosenType() const;
    void chooseType(FolderType type);
    void addCriterion();
    void editCriterion();
    void deleteCriterion();
    void addRow(const FindCriterion& criterion);
    void showIn(int row, const FindCriterion& criterion);

    QComboBox* mItemType;
    QTreeWidget* mCriteria;
    QButtonGroup* mLocation;
};

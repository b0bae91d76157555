#pragma once

#include <QDialog>

struct PhoneLogFilter;
class OptionalDayBox;
class QRadioButton;
class QTreeWidget;

/// Lists the logged calls, filtered by direction and by a range of days, and lets the user edit a call's subject and
/// notes or delete calls. Every change of the filter loads the list again; it opens on today's calls in both
/// directions.
///
/// A header click sorts by that column's text and turns the one order of the list round, so the first click after a
/// load sorts descending.
class frmPhoneLog : public QDialog {
public:
    explicit frmPhoneLog(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* selectionFrame();
    QWidget* logFrame();
    PhoneLogFilter filter() const;
    void reload();
    void LoadPhoneLogList();
    /// Gives each column a fifth of the list's width.
    void shareColumns();
    void sortBy(int column);
    void edit();
    void remove();
    /// The ID of the selected call; throws when no row is selected.
    int selectedID() const;

    QRadioButton* mDirection[3];
    OptionalDayBox* mAfter;
    OptionalDayBox* mBefore;
    QTreeWidget* mList;
    int mSortColumn = 0;
    Qt::SortOrder mSortOrder = Qt::AscendingOrder;
};

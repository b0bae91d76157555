#pragma once

#include "zudu/common/FieldTables.h"
#include "zudu/frame/preferences/PreferencePage.h"

#include <QList>

#include <map>

class QComboBox;
class QListWidget;

/// The preferences page on which the columns of each list are chosen and ordered.
class ListsPage : public PreferencePage {
public:
    ListsPage();

private:
    ListType shownList() const;
    void LoadListFields();
    void SaveSelectedListFields();
    void transfer(QListWidget& from, QListWidget& to);
    void shift(int step);

    QComboBox* mItemType;
    QListWidget* mAvailable;
    QListWidget* mChosen;
    /// The choices so far, which reach the settings only with save().
    std::map<ListType, QList<const FindField*>> mColumns;
};

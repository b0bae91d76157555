#pragma once

#include "zudu/frame/preferences/PreferencePage.h"

class CCategory;
class QTreeWidget;

/// The preferences page that lists the categories. Its changes go to the database at once, whatever ends the dialog.
class CategoriesPage : public PreferencePage {
public:
    CategoriesPage();

    bool changedData() const { return mChangedData; }

private:
    void LoadCategoryList();
    void addCategory();
    void editCategory();
    void deleteCategory();
    void openEditor(CCategory& category);
    int selectedID() const;

    QTreeWidget* mCategories;
    bool mChangedData = false;
};

#pragma once

#include <QDialog>

#include <vector>

class CategoriesPage;
class PreferencePage;
class QTabWidget;

/// The preferences dialog. OK and Apply write the settings of all pages, or of none when an entry is invalid.
class frmOptions : public QDialog {
public:
    explicit frmOptions(QWidget* parent);

    /// Whether settings or categories were written, so that what the main window shows may be out of date.
    bool changedAnything() const;

    void accept() override;

private:
    void addPage(const QString& caption, PreferencePage* page);
    void turnPage(int step);
    bool apply();

    QTabWidget* mTabs;
    CategoriesPage* mCategories;
    std::vector<PreferencePage*> mPages;
    bool mApplied = false;
};

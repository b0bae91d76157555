#include "zudu/frame/preferences/frmOptions.h"

#include "zudu/common/ErrorBox.h"
#include "zudu/common/Widgets.h"
#include "zudu/common/controls/TypedDateTimeEdit.h"
#include "zudu/frame/preferences/CategoriesPage.h"
#include "zudu/frame/preferences/ListsPage.h"
#include "zudu/frame/preferences/SettingsPages.h"

#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

frmOptions::frmOptions(QWidget* parent)
    : QDialog(parent), mTabs(named<QTabWidget>("tbsOptions")), mCategories(new CategoriesPage)
{
    setObjectName("frmOptions");
    setWindowTitle("Preferences");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new PageScroller(mTabs));
    // All tabs are shown where there is room; on a narrow screen the tab bar scrolls.
    mTabs->setUsesScrollButtons(true);
    addPage("Categories", mCategories);
    addPage("Contacts", new ContactsPage);
    addPage("Lists", new ListsPage);
    addPage("Modem/Phone Settings", new ModemPage);
    addPage("Planner", new PlannerPage);
    addPage("Printing", new PrintingPage);
    addPage("Miscellaneous", new MiscellaneousPage);
    addPage("Tasks", new TasksPage);

    QDialogButtonBox* buttons = okCancelButtons(this, "OK", "Cancel");
    layout->addWidget(buttons);
    connect(addButton(buttons, "cmdApply", "&Apply", QDialogButtonBox::ApplyRole), &QPushButton::clicked, this,
            &frmOptions::apply);
    new QShortcut(Qt::CTRL | Qt::Key_Tab, this, [this] { turnPage(1); });
    new QShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, this, [this] { turnPage(-1); });
}

bool frmOptions::changedAnything() const
{
    return mApplied || mCategories->changedData();
}

void frmOptions::accept()
{
    if (apply())
        QDialog::accept();
}

void frmOptions::addPage(const QString& caption, PreferencePage* page)
{
    mTabs->addTab(page, caption);
    mPages.push_back(page);
}

void frmOptions::turnPage(int step)
{
    mTabs->setCurrentIndex((mTabs->currentIndex() + step + mTabs->count()) % mTabs->count());
}

bool frmOptions::apply()
{
    return guarded(this, "cmdApply_Click", [this] {
        throwOnRefusedBox(*this);
        for (const PreferencePage* page : mPages)
            page->validate();
        for (const PreferencePage* page : mPages)
            page->save();
        mApplied = true;
    });
}

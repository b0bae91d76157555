#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CTask.h"
#include "ZuduComponents/session/CCategory.h"
#include "platform/base/Clock.h"
#include "tests/support/TestDatabase.h"

#include <QRegularExpression>

namespace {

/// The tables whose items refer to categories, with the prefix of their columns.
struct ItemKind {
    const char* table;
    const char* prefix;
};
const ItemKind itemKinds[] = {
    {"Alarms", "ALA"}, {"Events", "EVE"}, {"Notes", "NOT"}, {"Tasks", "TSK"}, {"Contacts", "CNT"},
};

class CategoryTest : public DatabaseTest {
protected:
    /// Stores one item of each kind in the category.
    void fileItemsUnder(int categoryID) const
    {
        const auto file = [&](const auto& item, const char* folder) {
            item->SetFolderID(folderID(folder));
            item->SetCategoryID(categoryID);
            session->require(item->Save());
        };
        file(session->CreateAlarm(), "Alarms");
        file(session->CreateEvent(), "Calendar");
        file(session->CreateNote(), "Notes");
        file(session->CreateTask(), "Tasks");
        file(session->CreateContact(), "Contacts");
    }

    /// The category column of every item, kind by kind.
    QStringList references() const
    {
        QStringList all;
        for (const ItemKind& kind : itemKinds)
            all << rowsOf(
                QString("SELECT %1_CategoryID, %1_DateLastUpdate FROM %2 ORDER BY %1_ID").arg(kind.prefix, kind.table));
        return all;
    }

    CCategory newCategory() const
    {
        CCategory category;
        category.SetSession(session);
        return category;
    }
};

TEST_F(CategoryTest, AModifiedNewCategoryIsInsertedUnderTheNextID)
{
    Clock::set(at("2025-02-03 04:05"));
    CCategory category = newCategory();
    EXPECT_EQ(category.BackColor(), 0xC0C0C0);
    category.SetName("Kunden's");
    category.SetColor(0x0000FF);
    ASSERT_TRUE(category.Save());
    EXPECT_EQ(category.ID(), 1);
    EXPECT_FALSE(category.IsNew());
    EXPECT_EQ(rowsOf("SELECT * FROM Categories"), QStringList{"1|Kunden's|255|12632256|2025-02-03 04:05:00"});

    category.SetName("");
    ASSERT_TRUE(category.Save());
    EXPECT_EQ(rowsOf("SELECT CAT_Name FROM Categories"), QStringList{""});
    EXPECT_EQ(addCategory("Second"), 2);
    Clock::reset();
}

TEST_F(CategoryTest, AnUntouchedNewCategoryWaitsUntilSomethingIsEntered)
{
    CCategory category = newCategory();
    ASSERT_TRUE(category.Save());
    EXPECT_EQ(category.ID(), 0);
    EXPECT_TRUE(category.IsNew());
    EXPECT_EQ(rowCount("Categories"), 0);
    EXPECT_EQ(database().queryInteger("SELECT SEQ_Value FROM Sequences WHERE SEQ_ID = 9"), 0);

    category.SetName("Later");
    ASSERT_TRUE(category.Save());
    EXPECT_EQ(rowsOf("SELECT CAT_ID, CAT_Name FROM Categories"), QStringList{"1|Later"});
}

TEST_F(CategoryTest, AFailedInsertGivesBackItsID)
{
    database().execute("CREATE TRIGGER refuse BEFORE INSERT ON Categories BEGIN SELECT RAISE(ABORT, 'full'); END");
    CCategory category = newCategory();
    category.SetName("Lost");
    EXPECT_FALSE(category.Save());
    EXPECT_EQ(session->GetErrorProcedure(), "CCategory.Save");
    EXPECT_EQ(category.ID(), 0);
    EXPECT_TRUE(category.IsNew());
    EXPECT_TRUE(category.IsModified());
    EXPECT_EQ(database().queryInteger("SELECT SEQ_Value FROM Sequences WHERE SEQ_ID = 9"), 0);
    EXPECT_FALSE(database().inTransaction());
}

TEST_F(CategoryTest, ADataViewerMayNeitherSaveNorDelete)
{
    const int id = addCategory("Kept");
    fileItemsUnder(id);
    const QStringList before = references();
    session->SetUserRights(userRight::dataViewer | userRight::administrator);

    CCategory category = newCategory();
    category.SetName("New");
    EXPECT_FALSE(category.Save());
    EXPECT_EQ(session->GetErrorCode(), 105);
    EXPECT_EQ(session->GetErrorProcedure(), "CCategory.Save");
    EXPECT_EQ(category.ID(), 0);

    EXPECT_FALSE(session->DeleteCategory(id));
    EXPECT_EQ(session->GetErrorCode(), 105);
    EXPECT_EQ(session->GetErrorProcedure(), "CSession.DeleteCategory");
    EXPECT_EQ(session->GetErrorDescription(), "You don't have rights to insert/edit data");
    EXPECT_EQ(rowCount("Categories"), 1);
    EXPECT_EQ(references(), before);
}

TEST_F(CategoryTest, GetCategoryReadsTheRowAsStored)
{
    const int id = addCategory("Red", 0x0000FF, 0xFFFFFF);
    const auto red = session->GetCategory(id);
    ASSERT_TRUE(red);
    EXPECT_EQ(red->Name(), "Red");
    EXPECT_EQ(red->Color(), 0x0000FF);
    EXPECT_EQ(red->BackColor(), 0xFFFFFF);
    EXPECT_FALSE(red->IsNew());
    EXPECT_FALSE(red->IsModified());

    database().execute("UPDATE Categories SET CAT_BackColor = NULL");
    EXPECT_EQ(session->GetCategory(id)->BackColor(), 0) << "a stored Null is black, not the grey of a new one";

    EXPECT_FALSE(session->GetCategory(-1));
    EXPECT_FALSE(session->GetErrorFlag());
}

TEST_F(CategoryTest, GetCategoryID4NameIgnoresLetterCase)
{
    const int quoted = addCategory("Jo's");
    const int accented = addCategory("Élèves");
    addCategory("Élèves");
    CCategory unnamed = newCategory();
    unnamed.SetColor(1);
    ASSERT_TRUE(unnamed.Save());

    struct Case {
        QString name;
        int id;
    };
    const Case cases[] = {
        {"jo's", quoted}, {"ÉLÈVES", accented}, {"élèves", accented}, {"nobody", -1}, {"", -1},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(session->GetCategoryID4Name(test.name), test.id) << qUtf8Printable(test.name);
        EXPECT_FALSE(session->GetErrorFlag());
    }
}

TEST_F(CategoryTest, LoadCategoriesWithCriteria)
{
    for (const char* name : {"b", "c", "a"})
        addCategory(name);
    CCategories categories;
    categories.Add(std::make_shared<CCategory>());

    ASSERT_TRUE(session->LoadCategoriesWithCriteria(categories));
    QStringList names;
    for (const auto& category : categories)
        names << category->Name();
    EXPECT_EQ(names, (QStringList{"b", "c", "a"})) << "in key order";

    ASSERT_TRUE(session->LoadCategoriesWithCriteria(categories, "CAT_Name = ?", {"C"}));
    ASSERT_EQ(categories.Count(), 1);
    EXPECT_EQ(categories.ItemByIdx(1)->Session(), session);

    EXPECT_FALSE(session->LoadCategoriesWithCriteria(categories, "CAT_Nonsense = 1"));
    EXPECT_EQ(session->GetErrorProcedure(), "LoadCategoriesWithCriteria");
}

TEST_F(CategoryTest, DeleteCategoryTakesItOffEveryItem)
{
    const int gone = addCategory("Gone");
    const int kept = addCategory("Kept");
    fileItemsUnder(gone);
    fileItemsUnder(kept);
    const QStringList before = references();

    ASSERT_TRUE(session->DeleteCategory(gone));
    EXPECT_FALSE(session->GetCategory(gone));
    EXPECT_TRUE(session->GetCategory(kept));
    QStringList expected = before;
    for (QString& row : expected)
        row.replace(QRegularExpression("^" + QString::number(gone) + "\\|"), "-1|");
    EXPECT_EQ(references(), expected) << "items keep their stamps";
    EXPECT_EQ(before.filter(QRegularExpression("^-1\\|")).size(), 0);

    EXPECT_TRUE(session->DeleteCategory(999));
    EXPECT_FALSE(session->GetErrorFlag());
}

TEST_F(CategoryTest, DeleteCategoryIsAllOrNothing)
{
    const int id = addCategory("Stays");
    fileItemsUnder(id);
    const QStringList before = references();
    database().execute("CREATE TRIGGER refuse BEFORE UPDATE ON Contacts BEGIN SELECT RAISE(ABORT, 'busy'); END");

    EXPECT_FALSE(session->DeleteCategory(id));
    EXPECT_EQ(session->GetErrorProcedure(), "DeleteCategory");
    EXPECT_THAT(session->GetErrorDescription(), HasText("busy"));
    EXPECT_TRUE(session->GetCategory(id));
    EXPECT_EQ(references(), before);
    EXPECT_FALSE(database().inTransaction());
}

} // namespace

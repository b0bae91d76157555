#include "zudu/search/Finder.h"

#include "ZuduComponents/records/CNote.h"
#include "tests/support/FakeWorkspace.h"
#include "tests/support/Home.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Settings.h"
#include "zudu/search/frmFind.h"
#include "zudu/search/frmFindList.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using testing::ElementsAre;

namespace {

class FinderTest : public DatabaseTest {
protected:
    FinderTest() { gobjSession = session; }
    ~FinderTest() override { gobjSession.reset(); }

    frmFind& dialog() const
    {
        if (!finder.dialog())
            throw std::logic_error("no find dialog");
        return *finder.dialog();
    }
    QString shownType() const { return child<QComboBox>(dialog(), "cmbItemType").currentText(); }
    QTreeWidget& criteria() const { return child<QTreeWidget>(dialog(), "lvCriteria"); }
    QStringList rows(const QTreeWidget& list, int columns = 2) const
    {
        QStringList texts;
        for (int row = 0; row < list.topLevelItemCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < columns; ++column)
                cells << list.topLevelItem(row)->text(column);
            texts << cells.join('=');
        }
        return texts;
    }

    /// Adds a criterion through the criterion dialog.
    void addCriterion(const QString& field, const QString& value)
    {
        const ExpectedDialog edit("frmEditCriteria", [&](QWidget& window) {
            choose(window, "cmbCriteria", field);
            typeInto(window, "txtValue", value);
            click(window, "cmdOK");
        });
        click(dialog(), "cmdAdd");
    }

    /// The GoToItem calls since the last look.
    QStringList wentTo()
    {
        QStringList found = workspace.calls.filter("GoToItem");
        workspace.calls.clear();
        return found;
    }

    ScriptedPrompts prompts;
    FakeWorkspace workspace;
    Finder finder{workspace, nullptr};
};

TEST_F(FinderTest, ANewDialogTakesTheSelectedFoldersTypeAndAHiddenOneKeepsWhatItHad)
{
    finder.showDialog();
    EXPECT_EQ(child<QLabel>(dialog(), "lblItemType").text(), "Item Type:");
    EXPECT_EQ(shownType(), "Alarms");
    click(dialog(), "cmdClose");
    EXPECT_FALSE(dialog().isVisible());

    workspace.folderID = folderID("Notes");
    finder.showDialog();
    EXPECT_EQ(shownType(), "Alarms");
    dialog().close();
    settle();
    EXPECT_EQ(finder.dialog(), nullptr);

    finder.showDialog();
    EXPECT_EQ(shownType(), "Notes");
    addCriterion("Text", "roof");
    click(dialog(), "cmdClose");
    workspace.folderID = folderID("Contacts");
    finder.showDialog();
    EXPECT_EQ(shownType(), "Notes");
    EXPECT_THAT(rows(criteria()), ElementsAre("Text=roof"));

    choose(dialog(), "cmbItemType", "Notes");
    EXPECT_EQ(criteria().topLevelItemCount(), 1);
    choose(dialog(), "cmbItemType", "Tasks");
    EXPECT_EQ(criteria().topLevelItemCount(), 0);
}

TEST_F(FinderTest, EachCallNotesSearchReplacesTheCriteriaAlsoFromTheRoot)
{
    workspace.folderID = folderID("Contacts");
    finder.showDialog();
    addCriterion("Company", "Acme");
    finder.findCallNotes("Smith, Anna");
    EXPECT_EQ(shownType(), "Notes");
    EXPECT_THAT(rows(criteria()), ElementsAre("Title=Smith, Anna"));

    workspace.folderID = 0;
    finder.findCallNotes("Acme");
    EXPECT_THAT(rows(criteria()), ElementsAre("Title=Acme"));
    EXPECT_EQ(dialog().request().criteria, std::vector<FindCriterion>({{"NOT_Title", "Acme"}}));
}

TEST_F(FinderTest, FindGoesFromHitToHitAndFindNextStopsAfterTheLast)
{
    const int notes = folderID("Notes");
    const int first = addNote("Call Bert");
    addNote("Call Anna");
    const int second = addNote("bert again");
    finder.findNext();
    EXPECT_THAT(wentTo(), ElementsAre());

    finder.findCallNotes("BERT");
    click(dialog(), "cmdFind");
    EXPECT_TRUE(workspace.calls.contains("placeAtBottomLeft"));
    EXPECT_THAT(wentTo(), ElementsAre(QString("GoToItem 3 %1 %2 0").arg(notes).arg(first)));
    ASSERT_TRUE(finder.matchesList());
    EXPECT_THAT(rows(child<QTreeWidget>(*finder.matchesList(), "lvMatches"), 1),
                ElementsAre("Call Bert", "bert again"));

    finder.findNext();
    EXPECT_THAT(wentTo(), ElementsAre(QString("GoToItem 3 %1 %2 0").arg(notes).arg(second)));
    prompts.expect("No records found to match your criteria");
    finder.findNext();
    EXPECT_EQ(finder.lastHitID(), 0);
    finder.findNext();
    EXPECT_THAT(wentTo(), ElementsAre());

    click(dialog(), "cmdFind");
    EXPECT_THAT(wentTo(), ElementsAre(QString("GoToItem 3 %1 %2 0").arg(notes).arg(first)));
}

TEST_F(FinderTest, NoMatchIsSaidOverTheWindowThatAskedForIt)
{
    addNote("Call Bert");
    finder.findCallNotes("Anna");
    prompts.expect("No records found to match your criteria");
    click(dialog(), "cmdFind");
    ASSERT_EQ(prompts.owners().size(), 1);
    EXPECT_EQ(prompts.owners()[0], &dialog()) << "the keyboard goes back there once the box closes";
}

TEST_F(FinderTest, EnterFindsWhenTheDialogComesBackAfterItsCloseButton)
{
    const int first = addNote("Call Bert");
    finder.findCallNotes("Bert");
    QTest::mouseClick(&child<QPushButton>(dialog(), "cmdClose"), Qt::LeftButton);
    ASSERT_FALSE(dialog().isVisible());

    finder.findCallNotes("Bert");
    settle();
    EXPECT_EQ(dialog().focusWidget(), &criteria()) << "where the user goes on";
    QTest::keyClick(dialog().focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_THAT(wentTo(), ElementsAre(QString("GoToItem 3 %1 %2 0").arg(folderID("Notes")).arg(first)));
}

TEST_F(FinderTest, OtherDataStartFromTheFirstMatch)
{
    const int first = addNote("Call Bert");
    addNote("Call Bert too");
    const QString toFirst = QString("GoToItem 3 %1 %2 0").arg(folderID("Notes")).arg(first);
    finder.findCallNotes("Bert");
    click(dialog(), "cmdFind");
    EXPECT_THAT(wentTo(), ElementsAre(toFirst));

    // A restored file holds a new session, as does any other file.
    const QString copy = homePath("copy.mdb");
    database().backupTo(copy);
    gobjSession = openSession(copy);
    finder.findNext();
    EXPECT_THAT(wentTo(), ElementsAre());
    click(dialog(), "cmdFind");
    EXPECT_THAT(wentTo(), ElementsAre(toFirst));
}

TEST_F(FinderTest, AChangeOfLocationOrCriteriaStartsFromTheFirstMatch)
{
    const int first = addNote("Call Bert");
    addNote("Call Bert too");
    workspace.folderID = folderID("Notes");
    finder.findCallNotes("Bert");
    click(dialog(), "cmdFind");
    click(dialog(), "cmdFind");
    EXPECT_EQ(wentTo().size(), 2U);

    click(dialog(), "rbLocation0");
    click(dialog(), "cmdFind");
    EXPECT_THAT(wentTo(), ElementsAre(QString("GoToItem 3 %1 %2 0").arg(folderID("Notes")).arg(first)));
    finder.findCallNotes("Bert");
    click(dialog(), "cmdFind");
    EXPECT_EQ(finder.lastHitID(), first);
}

TEST_F(FinderTest, ACustomFieldsOwnNameSearchesThatFieldOfThatTypeOnly)
{
    workspace.folderID = folderID("Contacts");
    finder.showDialog();
    // A custom field without a name of the user's goes by its own caption.
    addCriterion("Custom field 1", "x");
    EXPECT_EQ(dialog().request().criteria, std::vector<FindCriterion>({{"CNT_CustomField1", "x"}}));
    criteria().clear();

    setting::CustomField1.set("Priority");
    addCriterion("Priority", "high");
    choose(dialog(), "cmbItemType", "Tasks");
    addCriterion("Priority", "low");
    EXPECT_EQ(dialog().request().criteria, std::vector<FindCriterion>({{"TSK_Priority", "low"}}));

    choose(dialog(), "cmbItemType", "Contacts");
    addCriterion("Priority", "high");
    addCriterion("All fields", "x");
    EXPECT_EQ(dialog().request().criteria, std::vector<FindCriterion>({{"CNT_CustomField1", "high"}, {{}, "x"}}));
    EXPECT_THAT(rows(criteria()), ElementsAre("Priority=high", "All fields=x"));
}

TEST_F(FinderTest, ACriterionWithoutAValueIsNotAddedAndEditingKeepsItsField)
{
    finder.findCallNotes("Bert");
    addCriterion("Text", "");
    EXPECT_EQ(criteria().topLevelItemCount(), 1);

    criteria().setCurrentItem(criteria().topLevelItem(0));
    const ExpectedDialog edit("frmEditCriteria", [](QWidget& window) {
        EXPECT_EQ(child<QComboBox>(window, "cmbCriteria").currentText(), "Title");
        EXPECT_EQ(child<QLabel>(window, "lblInfo1").text(), "Value");
        typeInto(window, "txtValue", "Anna");
        click(window, "cmdOK");
    });
    click(dialog(), "cmdEdit");
    EXPECT_THAT(rows(criteria()), ElementsAre("Title=Anna"));
    click(dialog(), "cmdDelete");
    EXPECT_EQ(criteria().topLevelItemCount(), 0);
}

TEST_F(FinderTest, ADoubleClickBelowTheRowsAddsACriterionAndOneOnARowEditsIt)
{
    finder.findCallNotes("Bert");
    QWidget* viewport = criteria().viewport();
    const QPoint onRow = criteria().visualItemRect(criteria().topLevelItem(0)).center();
    {
        const ExpectedDialog edit("frmEditCriteria", [](QWidget& window) {
            EXPECT_EQ(child<QLineEdit>(window, "txtValue").text(), "");
            choose(window, "cmbCriteria", "Text");
            typeInto(window, "txtValue", "roof");
            click(window, "cmdOK");
        });
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(onRow.x(), viewport->height() - 4));
    }
    {
        const ExpectedDialog edit("frmEditCriteria", [](QWidget& window) {
            EXPECT_EQ(child<QLineEdit>(window, "txtValue").text(), "Bert");
            typeInto(window, "txtValue", "Anna");
            click(window, "cmdOK");
        });
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, onRow);
    }
    EXPECT_THAT(rows(criteria()), ElementsAre("Title=Anna", "Text=roof"));
}

TEST_F(FinderTest, TheMatchesListOpensTheChosenItemInItsFolder)
{
    const int other = addFolder("Calls", FT_Notes);
    const auto note = session->require(session->CreateNote());
    note->SetFolderID(other);
    note->SetTitle("Bert's roof");
    session->require(note->Save());
    const int first = addNote("Bert");
    finder.findCallNotes("Bert");
    click(dialog(), "cmdFind");
    wentTo();

    auto& list = child<QTreeWidget>(*finder.matchesList(), "lvMatches");
    EXPECT_EQ(list.headerItem()->text(0), "Note Title");
    click(*finder.matchesList(), "cmdDisplay");
    EXPECT_THAT(wentTo(), ElementsAre());
    list.setCurrentItem(list.topLevelItem(0));
    click(*finder.matchesList(), "cmdDisplay");
    EXPECT_THAT(wentTo(), ElementsAre(QString("GoToItem 3 %1 %2 1").arg(other).arg(note->ID())));
    EXPECT_LT(note->ID(), first);
}

TEST_F(FinderTest, AnOpenMatchesListShowsTheMatchesOfTheLatestFindAndNoneAfterAFindWithoutAny)
{
    addNote("Call Bert");
    addNote("bert again");
    finder.findCallNotes("Bert");
    click(dialog(), "cmdFind");
    ASSERT_TRUE(finder.matchesList());
    auto& list = child<QTreeWidget>(*finder.matchesList(), "lvMatches");
    ASSERT_EQ(list.topLevelItemCount(), 2);

    // Past the last hit the search still has its matches.
    click(dialog(), "cmdFind");
    prompts.expect("No records found to match your criteria");
    click(dialog(), "cmdFind");
    EXPECT_THAT(rows(list, 1), ElementsAre("Call Bert", "bert again"));

    finder.findCallNotes("Nobody");
    prompts.expect("No records found to match your criteria");
    click(dialog(), "cmdFind");
    EXPECT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(list.topLevelItemCount(), 0);
    wentTo();
    list.setCurrentItem(nullptr);
    click(*finder.matchesList(), "cmdDisplay");
    EXPECT_THAT(wentTo(), ElementsAre());
}

} // namespace

#include "ZuduComponents/records/CNote.h"
#include "platform/base/Clock.h"
#include "platform/base/DateFormat.h"
#include "platform/base/Files.h"
#include "tests/ZuduComponents/records/ItemTest.h"
#include "tests/support/Home.h"

namespace {

class NoteTest : public ItemTest {
protected:
    std::shared_ptr<CNote> newNote(const QString& title, const QString& text = {}) const
    {
        auto note = session->require(session->CreateNote());
        note->SetFolderID(folderID("Notes"));
        note->SetTitle(title);
        note->SetText(text);
        return note;
    }
};

TEST_F(NoteTest, EmptyTextsAreLeftOutOfANewRowAndClearedInAStoredOne)
{
    const auto note = newNote("Bob's list");
    EXPECT_EQ(note->CategoryID(), -1);
    ASSERT_TRUE(note->Save());
    EXPECT_THAT(rowsOf("SELECT NOT_Title, NOT_Text, NOT_CategoryID FROM Notes"),
                testing::ElementsAre("Bob's list|NULL|-1"));

    note->SetText("milk");
    ASSERT_TRUE(note->Save());
    note->SetText({});
    ASSERT_TRUE(note->Save());
    EXPECT_THAT(rowsOf("SELECT NOT_Text FROM Notes"), testing::ElementsAre(""));
}

TEST_F(NoteTest, SavingAnUnchangedNoteWritesNothing)
{
    Clock::set(at("2024-05-01 10:00"));
    const auto saved = newNote("List");
    ASSERT_TRUE(saved->Save());
    EXPECT_EQ(saved->DateLastUpdate(), at("2024-05-01 10:00"));

    Clock::set(at("2024-05-02 10:00"));
    const auto note = session->GetNote(saved->ID());
    ASSERT_TRUE(note->Save());
    EXPECT_THAT(rowsOf("SELECT NOT_DateLastUpdate FROM Notes"), testing::ElementsAre("2024-05-01 10:00:00"));
    EXPECT_THAT(rowsOf("SELECT FLD_ContentUpdated FROM Folders WHERE FLD_Name = 'Notes'"),
                testing::ElementsAre("2024-05-01 10:00:00"));
}

TEST_F(NoteTest, ADataViewerCannotSave)
{
    const auto note = newNote("List");
    session->SetUserRights(userRight::dataViewer);
    EXPECT_FALSE(note->Save());
    EXPECT_EQ(session->GetErrorCode(), 105);
    EXPECT_EQ(session->GetErrorProcedure(), "CNote.Save");
    EXPECT_TRUE(note->IsNew() && note->IsModified());
    EXPECT_EQ(rowCount("Notes"), 0);
}

TEST_F(NoteTest, LoadingReplacesEveryField)
{
    const auto first = newNote("First", "one");
    first->SetCategoryID(insertCategory("Work"));
    ASSERT_TRUE(first->Save());
    database().execute("INSERT INTO Notes (NOT_ID, NOT_FolderID, NOT_Title) VALUES (50, 3, 'Second')");

    ASSERT_TRUE(first->Refresh());
    first->SetID(50);
    ASSERT_TRUE(first->Refresh());
    EXPECT_EQ(first->Title(), "Second");
    EXPECT_EQ(first->Text(), "");
    EXPECT_EQ(first->CategoryID(), 0);
    EXPECT_FALSE(first->IsEmpty());

    database().execute("DELETE FROM Notes WHERE NOT_ID = 50");
    EXPECT_FALSE(first->Refresh());
    EXPECT_EQ(session->GetErrorCode(), 101);
    EXPECT_EQ(session->GetErrorDescription(), "No note found");
    EXPECT_EQ(first->Title(), "Second");
}

TEST_F(NoteTest, TheTextFileHasFiveLines)
{
    Clock::set(at("2024-05-01 10:00"));
    const auto note = newNote("A", "B");
    note->SetFolderID(0);
    ASSERT_TRUE(note->Save());
    const QString expected =
        "Title: A\r\nText: B\r\nFolder: \r\nCategory: \r\nDate last updated: " + formatDate(at("2024-05-01 10:00")) +
        "\r\n";
    EXPECT_EQ(note->ToString(), expected);

    note->SetFolderID(folderID("Notes"));
    deleteFolder("Notes");
    EXPECT_EQ(note->ToString(), expected);
    const QString path = homePath("a.txt");
    ASSERT_TRUE(note->Save2File(path));
    EXPECT_EQ(readTextFile(path), expected);
}

TEST_F(NoteTest, ReadingAFileTakesItsCharactersAsTheyAre)
{
    const QString path = homePath("text.txt");
    writeTextFile(path, "a\tb,\"\r\nc");
    const auto note = newNote("Title", "old");

    ASSERT_TRUE(note->ReadFromFile(path));
    EXPECT_EQ(note->Text(), "a\tb,\"\r\nc");
    EXPECT_EQ(note->Title(), "Title");

    EXPECT_FALSE(note->ReadFromFile(homePath("missing.txt")));
    EXPECT_EQ(session->GetErrorProcedure(), "CNote.ReadFromFile");
    EXPECT_EQ(note->Text(), "a\tb,\"\r\nc");
}

TEST_F(NoteTest, ListCellsAnswerToTheirExactKeys)
{
    const auto note = newNote("List", "milk");
    EXPECT_EQ(note->Field2String("NOT_Title"), "List");
    EXPECT_EQ(note->Field2String("not_title"), "");
    EXPECT_EQ(note->Field2String("NOT_Text"), "milk");
    EXPECT_EQ(note->Field2String("CAT_Name"), "");
    EXPECT_EQ(note->Field2String("NOT_FolderID"), "");
}

TEST_F(NoteTest, AccessListsDuplicatesAndDeletes)
{
    for (const char* title : {"b", "a"})
        ASSERT_TRUE(newNote(title)->Save());
    CNotes notes;
    ASSERT_TRUE(session->LoadNotes4Folder(notes, folderID("Notes")));
    ASSERT_EQ(notes.Count(), 2);
    EXPECT_EQ(notes.ItemByIdx(1)->Title(), "b");

    const auto copy = session->DuplicateNote(notes.ItemByIdx(1)->ID());
    ASSERT_TRUE(copy && copy->Save());
    CTags tags;
    ASSERT_TRUE(session->LoadNoteTagsWithCriteria(tags, "NOT_Title = ?", {"b"}));
    EXPECT_EQ(tags.Count(), 2);

    EXPECT_TRUE(session->DeleteNote(copy->ID()));
    EXPECT_TRUE(session->DeleteNote(999));
    EXPECT_EQ(rowCount("Notes"), 2);

    session->SetUserRights(userRight::dataViewer);
    EXPECT_FALSE(session->DeleteNote(notes.ItemByIdx(1)->ID()));
    EXPECT_EQ(session->GetErrorProcedure(), "CSession.DeleteNote");
    EXPECT_FALSE(session->CreateNote());
    EXPECT_EQ(session->GetErrorProcedure(), "CSession.CreateNote");
}

} // namespace

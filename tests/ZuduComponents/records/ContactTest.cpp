#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/PackedRecord.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "tests/ZuduComponents/records/ItemTest.h"
#include "tests/support/Home.h"

namespace {

class ContactTest : public ItemTest {
protected:
    std::shared_ptr<CContact> newContact(const QString& first, const QString& last) const
    {
        auto contact = session->require(session->CreateContact());
        contact->SetFolderID(folderID("Contacts"));
        contact->SetFirstName(first);
        contact->SetLastName(last);
        return contact;
    }

    std::shared_ptr<CContact> savedContact(Date birthDate, Date anniversary = {}) const
    {
        const auto contact = newContact("Ann", "Miller");
        contact->SetMI("B");
        contact->SetBirthDate(birthDate);
        contact->SetAnniversary(anniversary);
        EXPECT_TRUE(contact->Save()) << qUtf8Printable(session->GetEntireErrorDesc());
        return contact;
    }

    /// Kind, folder, text, start, end, reminder, and the rule's type, month, day and count.
    QStringList entriesOf(int contactID) const
    {
        return rowsOf(
            QString("SELECT EVE_Type, EVE_FolderID, EVE_Text, EVE_StartDate, EVE_EndDate, EVE_Reminder, "
                    "REC_Type, REC_Options1, REC_Options2, REC_OccurencesNo FROM Events "
                    "LEFT JOIN Recurrences ON REC_ID = EVE_RecurrenceID WHERE EVE_LinkID = %1 ORDER BY EVE_ID")
                .arg(contactID));
    }
};

TEST(ContactName, FullNameJoinsTheFilledParts)
{
    struct Case {
        const char* last;
        const char* first;
        const char* middle;
        const char* suffix;
        const char* fullName;
    };
    const Case cases[] = {
        {"Miller", "Ann", "", "", "Miller, Ann"},
        {"Miller", "", "", "", "Miller"},
        {"", "Ann", "", "", "Ann"},
        {"Miller", "Ann", "B", "", "Miller, Ann B."},
        {"Miller", "Ann", "", "Jr", "Miller, Ann Jr"},
        {"Miller", "Ann", "B", "Jr", "Miller, Ann B. Jr"},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        CContact contact;
        contact.SetLastName(c.last);
        contact.SetFirstName(c.first);
        contact.SetMI(c.middle);
        contact.SetSuffix(c.suffix);
        contact.SetCompany("Acme");
        EXPECT_EQ(contact.FullName(), c.fullName);
    }
}

TEST_F(ContactTest, SavingANewContactPutsBothDatesInTheCalendarEveryYear)
{
    Clock::set(at("2024-05-01 10:00"));
    const auto contact = savedContact(at("1980-03-14 08:00"), at("2010-06-20 15:30"));

    EXPECT_THAT(
        entriesOf(contact->ID()),
        testing::ElementsAre("A|12|Ann B Miller's Anniversary|2010-06-20 00:00:00|2010-06-20 00:00:00|0|4|5|20|0",
                             "B|11|Ann B Miller's Birthday|1980-03-14 00:00:00|1980-03-14 00:00:00|0|4|2|14|0"));
    EXPECT_FALSE(contact->IsNew());
    EXPECT_FALSE(contact->IsModified());
    EXPECT_EQ(contact->DateLastUpdate(), at("2024-05-01 10:00"));
    EXPECT_THAT(rowsOf("SELECT CNT_DateLastUpdate FROM Contacts"), testing::ElementsAre("2024-05-01 10:00:00"));
}

TEST_F(ContactTest, EntryTextsNameTheContactOrItsCompany)
{
    struct Case {
        const char* first;
        const char* middle;
        const char* last;
        const char* text;
    };
    const Case cases[] = {
        {"Ann", "B", "Miller", "Ann B Miller's Birthday"},
        {"Ann", "", "Miller", "Ann Miller's Birthday"},
        {"", "", "Miller", " Miller's Birthday"},
        {"Ann", "", "", "Ann 's Birthday"},
        {"", "", "", "Acme's Birthday"},
    };
    for (const Case& c : cases) {
        const auto contact = newContact(c.first, c.last);
        contact->SetMI(c.middle);
        contact->SetCompany("Acme");
        contact->SetBirthDate(at("1980-03-14"));
        ASSERT_TRUE(contact->Save());
        EXPECT_THAT(entriesOf(contact->ID()), testing::ElementsAre(HasText(c.text)));
    }
}

TEST_F(ContactTest, ChangingAStoredContactBringsItsEntriesInStep)
{
    const auto contact = savedContact(at("1980-03-14"), at("2010-06-20"));

    contact->SetFirstName("Anna");
    contact->SetBirthDate({});
    ASSERT_TRUE(contact->Save());
    EXPECT_THAT(entriesOf(contact->ID()), testing::ElementsAre(HasText("|Anna B Miller's Anniversary|2010-06-20")));
    // A removed entry leaves its rule behind, as files written before always have.
    EXPECT_EQ(rowCount("Recurrences"), 2);

    contact->SetBirthDate(at("1981-12-01"));
    contact->SetAnniversary(at("2011-01-02"));
    ASSERT_TRUE(contact->Save());
    EXPECT_THAT(entriesOf(contact->ID()), testing::ElementsAre(HasText("A|12|Anna B Miller's Anniversary|2011-01-02"),
                                                               HasText("B|11|Anna B Miller's Birthday|1981-12-01")));
    EXPECT_EQ(rowCount("Events"), 2);
}

TEST_F(ContactTest, AnEntryMovedElsewhereIsLeftAloneAndReplaced)
{
    const auto contact = savedContact(at("1980-03-14"));
    database().execute("UPDATE Events SET EVE_FolderID = ?", {folderID("Calendar")});

    contact->SetNotes("moved");
    ASSERT_TRUE(contact->Save());
    EXPECT_THAT(entriesOf(contact->ID()),
                testing::ElementsAre(HasText("B|4|Ann B Miller's Birthday"), HasText("B|11|Ann B Miller's Birthday")));
}

TEST_F(ContactTest, SavingAnUnchangedContactWritesNothing)
{
    Clock::set(at("2024-05-01 10:00"));
    const auto contact = session->GetContact(savedContact(at("1980-03-14"))->ID());
    database().execute("DELETE FROM Events");

    Clock::set(at("2024-05-02 10:00"));
    ASSERT_TRUE(contact->Save());
    EXPECT_EQ(rowCount("Events"), 0);
    EXPECT_THAT(rowsOf("SELECT CNT_DateLastUpdate FROM Contacts"), testing::ElementsAre("2024-05-01 10:00:00"));
}

TEST_F(ContactTest, ANewContactIsInsertedEvenWhenNothingWasEntered)
{
    const auto contact = session->CreateContact();
    ASSERT_TRUE(contact->Save());
    EXPECT_EQ(rowCount(QString("Contacts WHERE CNT_ID = %1").arg(contact->ID())), 1);
    EXPECT_FALSE(contact->IsNew());
}

TEST_F(ContactTest, WithoutItsCalendarFolderAContactIsNotSavedAndSaysWhy)
{
    struct Case {
        const char* folder;
        Date birthDate;
        Date anniversary;
    };
    const Case cases[] = {
        {"Birthdays", at("1980-03-14"), {}},
        {"Anniversaries", {}, at("2010-06-20")},
    };
    for (const Case& c : cases) {
        renameFolder(c.folder, "Gone");
        const auto contact = newContact("Ann", "Miller");
        contact->SetBirthDate(c.birthDate);
        contact->SetAnniversary(c.anniversary);
        const int id = contact->ID();

        EXPECT_FALSE(contact->Save());
        EXPECT_EQ(session->GetErrorProcedure(), "CContact.Save");
        EXPECT_EQ(session->GetErrorDescription(), QString("Cannot find %1 folder").arg(c.folder));
        EXPECT_EQ(rowCount("Contacts") + rowCount("Events") + rowCount("Recurrences"), 0);
        EXPECT_FALSE(database().inTransaction());
        EXPECT_EQ(contact->ID(), id);
        EXPECT_TRUE(contact->IsNew());
        EXPECT_TRUE(contact->IsModified());

        renameFolder("Gone", c.folder);
        EXPECT_TRUE(contact->Save());
        EXPECT_EQ(entriesOf(id).size(), 1);
        database().execute("DELETE FROM Contacts");
        database().execute("DELETE FROM Events");
        database().execute("DELETE FROM Recurrences");
    }
}

TEST_F(ContactTest, SavingAChangedContactWhoseRowIsGoneFails)
{
    const auto contact = savedContact(at("1980-03-14"));
    ASSERT_TRUE(otherSession()->DeleteContact(contact->ID()));

    contact->SetNotes("still here?");
    EXPECT_FALSE(contact->Save());
    EXPECT_EQ(session->GetErrorCode(), 104);
    EXPECT_EQ(session->GetErrorDescription(), "No contact found");
    EXPECT_EQ(rowCount("Contacts") + rowCount("Events"), 0);
    EXPECT_TRUE(contact->IsModified());
}

TEST_F(ContactTest, ADataViewerCannotSave)
{
    const auto contact = newContact("Ann", "Miller");
    session->SetUserRights(userRight::dataViewer);

    EXPECT_FALSE(contact->Save());
    EXPECT_EQ(session->GetErrorCode(), 105);
    EXPECT_EQ(session->GetErrorProcedure(), "CContact.Save");
    EXPECT_EQ(session->GetErrorDescription(), "You don't have rights to insert/edit data");
    EXPECT_TRUE(contact->IsNew());
    EXPECT_EQ(rowCount("Contacts"), 0);
}

TEST_F(ContactTest, TextsAreStoredAsEnteredButTheWorkAddressIsTrimmed)
{
    const auto contact = newContact("", "O'Brien");
    contact->SetWorkURL("  www.acme.example  ");
    ASSERT_TRUE(contact->Save());
    EXPECT_THAT(rowsOf("SELECT CNT_LastName, CNT_WorkURL, CNT_Notes FROM Contacts"),
                testing::ElementsAre("O'Brien|www.acme.example|NULL"));
    EXPECT_EQ(contact->Field2String("CNT_WorkURL"), "  www.acme.example  ");

    contact->SetCity("Cork");
    ASSERT_TRUE(contact->Save());
    EXPECT_THAT(rowsOf("SELECT CNT_Notes FROM Contacts"), testing::ElementsAre(""));
}

TEST_F(ContactTest, DisplayRowsSurviveAMissingFolderAndCategory)
{
    const auto contact = newContact("Ann", "Miller");
    contact->SetCategoryID(insertCategory("Family"));
    contact->SetCustomField1("cake");
    contact->SetDefaultPhoneNo(DP_MOBILE);

    const auto rows = contact->GetFieldsArray(FN_SERIALIZE, "Birthday wish");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 43);
    EXPECT_EQ(rows->at(34), (FieldRow{"Birthday wish", "cake"}));
    EXPECT_EQ(rows->at(35), (FieldRow{"Custom Field 2: ", ""}));
    EXPECT_EQ(rows->at(36), (FieldRow{"Folder: ", "Contacts"}));
    EXPECT_EQ(rows->at(37), (FieldRow{"Category: ", "Family"}));
    EXPECT_EQ(rows->at(42), (FieldRow{"Default phone: ", "Mobile"}));

    deleteFolder("Contacts");
    database().execute("DELETE FROM Categories");
    const QString text = contact->ToString();
    EXPECT_THAT(text, HasText("First name: Ann\r\nLast name: Miller\r\n"));
    EXPECT_THAT(text, HasText("\r\nFolder: \r\nCategory: \r\n"));

    const QString path = homePath("ann.txt");
    ASSERT_TRUE(contact->Save2File(path, "Birthday wish"));
    EXPECT_EQ(readTextFile(path), contact->ToString().replace("Custom Field 1: ", "Birthday wish"));
}

TEST_F(ContactTest, ListCellsAnswerToTheirExactKeys)
{
    const auto contact = newContact("Ann", "Miller");
    contact->SetWorkOffice("B12");
    contact->SetState("Ohio");
    contact->SetDefaultPhoneNo(DP_WORKPLUSEXT);
    contact->SetCategoryID(insertCategory("Family"));
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"CNT_FullName", "Miller, Ann"},
        {"CNT_FirstName", "Ann"},
        {"CNT_FIRSTNAME", ""},
        {"CNT_Workoffice", "B12"},
        {"CNT_WorkOffice", ""},
        {"CNT_State", ""},
        {"CNT_FolderID", ""},
        {"CNT_CategoryID", ""},
        {"CNT_DateLastUpdate", ""},
        {"CNT_BirthDate", ""},
        {"CNT_DefaultPhone", "Work Plus Extension"},
        {"CAT_Name", "Family"},
        {"CNT_Nothing", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(contact->Field2String(c.key), c.text) << c.key;

    contact->SetDefaultPhoneNo(DEFAULTPHONE(7));
    EXPECT_EQ(contact->Field2String("CNT_DefaultPhone"), "");
}

TEST_F(ContactTest, AListedContactShowsInEachColumnWhatTheWholeOneShows)
{
    // Every field holds a value of its own, so that a column read from the wrong field shows.
    const auto contact = newContact("Ann", "Miller");
    int number = 0;
    for (const RecordField& field : CContact::table.fields) {
        ++number;
        if (std::holds_alternative<QString>(contact->value(field)))
            contact->setValue(field, field.column.mid(4) + QString::number(number));
    }
    contact->SetFolderID(folderID("Contacts"));
    contact->SetCategoryID(insertCategory("Family"));
    contact->SetDefaultPhoneNo(DP_WORK);
    contact->SetBirthDate(at("1980-05-04"));
    ASSERT_TRUE(contact->Save()) << qUtf8Printable(session->GetEntireErrorDesc());

    QStringList keys{"CNT_FullName", "CNT_Workoffice", "CNT_FIRSTNAME", "CAT_Name", "CNT_Nothing"};
    for (const RecordField& field : CContact::table.fields)
        keys << field.column;
    const auto whole = session->GetContact(contact->ID());
    ASSERT_TRUE(whole);
    const auto listedFor = [&](const QStringList& shown) {
        PackedRecords listed;
        EXPECT_TRUE(session->LoadListedContacts(listed, shown, "CNT_ID = ?", {contact->ID()}));
        EXPECT_EQ(listed.size(), 1);
        return listed.empty() ? std::make_shared<CContact>() : std::static_pointer_cast<CContact>(listed[0].unpack());
    };
    const auto all = listedFor(keys);
    for (const QString& key : keys) {
        SCOPED_TRACE(qPrintable(key));
        const auto one = listedFor({key});
        EXPECT_EQ(one->Field2String(key), whole->Field2String(key));
        EXPECT_EQ(all->Field2String(key), whole->Field2String(key));
        // Every list names its contacts and knows their folder and category.
        EXPECT_EQ(one->FullName(), whole->FullName());
        EXPECT_EQ(one->Company(), whole->Company());
        EXPECT_EQ(one->FolderID(), whole->FolderID());
        EXPECT_EQ(one->CategoryID(), whole->CategoryID());
    }
    // Only what is shown is read.
    EXPECT_EQ(listedFor({"CNT_City"})->Email(), "");
    EXPECT_NE(whole->Email(), "");
}

TEST_F(ContactTest, AContactReadForAListIsSavedOnlyOnceReadWhole)
{
    const auto contact = newContact("Ann", "Miller");
    contact->SetEmail("ann@example.com");
    ASSERT_TRUE(contact->Save());
    PackedRecords listed;
    ASSERT_TRUE(session->LoadListedContacts(listed, {"CNT_LastName"}));
    ASSERT_EQ(listed.size(), 1);
    const auto partial = std::static_pointer_cast<CContact>(listed[0].unpack());

    partial->SetLastName("Mills");
    EXPECT_FALSE(partial->Save());
    EXPECT_EQ(session->GetErrorProcedure(), "CContact.Save");
    EXPECT_THAT(session->GetErrorDescription().toStdString(), testing::HasSubstr("read in part"));
    EXPECT_THAT(rowsOf("SELECT CNT_LastName, CNT_Email FROM Contacts"), testing::ElementsAre("Miller|ann@example.com"));
    EXPECT_TRUE(partial->IsModified());

    ASSERT_TRUE(partial->Refresh());
    partial->SetLastName("Mills");
    ASSERT_TRUE(partial->Save()) << qUtf8Printable(session->GetEntireErrorDesc());
    EXPECT_THAT(rowsOf("SELECT CNT_LastName, CNT_Email FROM Contacts"), testing::ElementsAre("Mills|ann@example.com"));
}

TEST_F(ContactTest, DefaultsAndCompanyDataFillAContact)
{
    const auto contact = session->CreateContact();
    contact->SetDefaults("", "", "", "", "", "", "", "", "");
    EXPECT_TRUE(contact->IsEmpty());
    contact->SetDefaults("Dear friend", "Dayton", "Ohio", "45402", "937", "", "", "", "");
    EXPECT_FALSE(contact->IsEmpty());
    EXPECT_FALSE(contact->IsModified());
    EXPECT_EQ(contact->Phone(), "937");

    CContact blank;
    blank.SetDefaultPhoneNo(DP_WORK);
    EXPECT_TRUE(blank.IsEmpty());

    CContact colleague;
    colleague.SetCompany("Acme");
    colleague.SetWorkPhone("555-0100");
    colleague.SetJobTitle("Boss");
    contact->CopyCompanyInformation(&colleague);
    EXPECT_TRUE(contact->IsModified());
    EXPECT_EQ(contact->Company(), "Acme");
    EXPECT_EQ(contact->WorkPhone(), "555-0100");
    EXPECT_EQ(contact->JobTitle(), "");
}

TEST_F(ContactTest, ADuplicateGetsItsOwnEntries)
{
    const auto original = savedContact(at("1980-03-14"));
    const auto copy = session->DuplicateContact(original->ID());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->ID(), original->ID());
    EXPECT_TRUE(copy->IsNew());

    ASSERT_TRUE(copy->Save());
    EXPECT_EQ(entriesOf(original->ID()).size(), 1);
    EXPECT_EQ(entriesOf(copy->ID()).size(), 1);
}

TEST_F(ContactTest, DeletingAContactTakesItsEntriesAlongAndJoinsATransaction)
{
    const int id = savedContact(at("1980-03-14"), at("2010-06-20"))->ID();

    ASSERT_TRUE(session->BeginTransaction());
    EXPECT_TRUE(session->DeleteContact(id));
    EXPECT_EQ(rowCount("Contacts") + rowCount("Events"), 0);
    ASSERT_TRUE(session->RollbackTransaction());
    EXPECT_EQ(rowCount("Contacts") + rowCount("Events"), 3);

    EXPECT_TRUE(session->DeleteContact(id));
    EXPECT_EQ(rowCount("Contacts") + rowCount("Events"), 0);
}

TEST_F(ContactTest, AFolderListsItsContactsByName)
{
    for (const auto& [first, last] : {std::pair{"Bob", "Miller"}, {"Ann", "Miller"}, {"Zoe", "Adams"}})
        ASSERT_TRUE(newContact(first, last)->Save());

    CContacts contacts;
    ASSERT_TRUE(session->LoadContacts4Folder(contacts, folderID("Contacts")));
    QStringList names;
    for (const auto& contact : contacts)
        names << contact->FullName();
    EXPECT_EQ(names, QStringList({"Adams, Zoe", "Miller, Ann", "Miller, Bob"}));

    // A first name never entered is stored as Null, one emptied later as the empty text: both sort alike.
    const auto neverNamed = newContact("", "Adams");
    neverNamed->SetMI("Z");
    ASSERT_TRUE(neverNamed->Save());
    const auto emptied = newContact("Yves", "Adams");
    emptied->SetMI("A");
    ASSERT_TRUE(emptied->Save());
    emptied->SetFirstName("");
    ASSERT_TRUE(emptied->Save());
    ASSERT_TRUE(session->LoadContacts4Folder(contacts, folderID("Contacts")));
    names.clear();
    for (const auto& contact : contacts)
        names << contact->FullName();
    EXPECT_EQ(names, QStringList({"Adams A.", "Adams Z.", "Adams, Zoe", "Miller, Ann", "Miller, Bob"}));

    CTags tags;
    ASSERT_TRUE(session->LoadContactTagsWithCriteria(tags, "CNT_LastName = ?", {"Miller"}));
    ASSERT_EQ(tags.Count(), 2);
    EXPECT_EQ(tags.ItemByIdx(1)->Text, "Miller, Bob");
    // The tags read the names alone; their criteria may look at any column.
    ASSERT_TRUE(
        session->LoadContactTagsWithCriteria(tags, "CNT_FolderID = ? AND CNT_MI = ?", {folderID("Contacts"), "A"}));
    ASSERT_EQ(tags.Count(), 1);
    EXPECT_EQ(tags.ItemByIdx(1)->Text, "Adams A.");
}

} // namespace

TEST_F(ContactTest, AChangeThatLeavesTheNameAndTheDatesLeavesTheEntriesAsTheyWere)
{
    Clock::set(at("2024-05-01 10:00"));
    const auto contact = savedContact(at("1980-03-14"), at("2010-06-20"));
    const QStringList entries = entriesOf(contact->ID());
    const QString stamps =
        "SELECT FLD_ContentUpdated FROM Folders WHERE FLD_Name IN ('Birthdays', 'Anniversaries') UNION ALL "
        "SELECT EVE_DateLastUpdate FROM Events";
    const auto unchanged = [&] {
        const QStringList all = rowsOf(stamps);
        return all.size() == 4 &&
               std::ranges::all_of(all, [](const QString& each) { return each.startsWith("2024-05-01 10:00"); });
    };
    ASSERT_TRUE(unchanged()) << rowsOf(stamps).join(", ").toStdString();

    Clock::set(at("2024-05-02 10:00"));
    contact->SetNotes("Call back");
    ASSERT_TRUE(contact->Save());
    EXPECT_EQ(entriesOf(contact->ID()), entries);
    EXPECT_TRUE(unchanged()) << "no entry was written, and no watcher of their folders is told: "
                             << rowsOf(stamps).join(", ").toStdString();

    // One whose text was changed behind the contact's back is brought in step again.
    database().execute("UPDATE Events SET EVE_Text = 'someone else' WHERE EVE_Type = 'B'");
    contact->SetNotes("Called");
    ASSERT_TRUE(contact->Save());
    EXPECT_EQ(entriesOf(contact->ID()), entries);
}

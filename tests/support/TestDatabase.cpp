#include "tests/support/TestDatabase.h"

#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/session/CCategory.h"
#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/Schema.h"
#include "tests/support/Home.h"

std::shared_ptr<CSession> openSession(const QString& path)
{
    auto session = std::make_shared<CSession>();
    session->Connect2Database(path, "sa", {});
    session->SetUserID(1);
    session->SetAdministratorRights();
    return session;
}

std::shared_ptr<CSession> newSession(const QString& path)
{
    const QString file = path.isEmpty() ? homePath("test.mdb") : path;
    createDatabase(file, {});
    return openSession(file);
}

int DatabaseTest::folderID(const QString& name) const
{
    const std::optional<int> id = database().queryInteger("SELECT FLD_ID FROM Folders WHERE FLD_Name = ?", {name});
    EXPECT_TRUE(id) << "there is no folder " << qUtf8Printable(name);
    return id.value_or(-1);
}

int DatabaseTest::addFolder(const QString& name, FolderType type, int parentID) const
{
    const auto folder = session->require(session->CreateFolder());
    folder->SetName(name);
    folder->SetItemsType(type);
    folder->SetParentID(parentID);
    session->require(folder->Save());
    return folder->ID();
}

int DatabaseTest::addCategory(const QString& name, int color, int backColor) const
{
    CCategory category;
    category.SetSession(session);
    category.SetName(name);
    category.SetColor(color);
    category.SetBackColor(backColor);
    session->require(category.Save());
    return category.ID();
}

int DatabaseTest::addNote(const QString& title, const QString& text) const
{
    const auto note = session->require(session->CreateNote());
    note->SetFolderID(folderID("Notes"));
    note->SetTitle(title);
    note->SetText(text);
    session->require(note->Save());
    return note->ID();
}

std::shared_ptr<CContact> DatabaseTest::addContact(const ContactFields& fields) const
{
    const auto contact = session->require(session->CreateContact());
    contact->SetFolderID(fields.folder ? fields.folder : folderID("Contacts"));
    const std::pair<const QString&, void (CContact::*)(const QString&)> texts[] = {
        {fields.last, &CContact::SetLastName},
        {fields.first, &CContact::SetFirstName},
        {fields.company, &CContact::SetCompany},
        {fields.city, &CContact::SetCity},
    };
    for (const auto& [value, set] : texts)
        if (!value.isNull())
            (contact.get()->*set)(value);
    session->require(contact->Save());
    return contact;
}

int DatabaseTest::rowCount(const QString& source) const
{
    return database().queryInteger("SELECT count(*) FROM " + source).value();
}

QStringList rowsOf(Connection& database, const QString& sql)
{
    QStringList lines;
    for (Recordset rows = database.query(sql); !rows.atEnd(); rows.next()) {
        QStringList cells;
        for (int column = 0; column < rows.columnCount(); ++column)
            cells << (rows.isNull(column) ? "NULL" : rows.text(column));
        lines << cells.join('|');
    }
    return lines;
}

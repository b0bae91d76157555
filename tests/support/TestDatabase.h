#pragma once

// A real database file in the test's temporary home.

#include "ZuduComponents/session/CSession.h"
#include "ZuduComponents/session/FolderType.h"
#include "platform/database/Connection.h"
#include "tests/support/Values.h"

#include <memory>

class CContact;

/// A session on an existing file, as its administrator. A second one on the same file plays another user's program.
std::shared_ptr<CSession> openSession(const QString& path);

/// Creates a database without a password, by default test.mdb in the home folder, and opens it.
std::shared_ptr<CSession> newSession(const QString& path = {});

/// Each row of a query as its columns joined by "|", with "NULL" for Null.
QStringList rowsOf(Connection& database, const QString& sql);

/// What DatabaseTest::addContact stores; a field left null is not set.
struct ContactFields {
    QString last;
    QString first;
    QString company;
    QString city;
    /// 0 for the folder "Contacts".
    int folder = 0;
};

/// Gives each test a new database with a connected session.
class DatabaseTest : public testing::Test {
protected:
    Connection& database() const { return session->database(); }
    std::shared_ptr<CSession> otherSession() const { return openSession(database().path()); }

    /// The ID of the folder of that name. The test fails when there is none.
    int folderID(const QString& name) const;
    /// Saves a new folder and gives its ID.
    int addFolder(const QString& name, FolderType type, int parentID = 0) const;
    int addCategory(const QString& name, int color = 0, int backColor = 0xFFFFFF) const;
    /// Saves a new note in the folder "Notes" and gives its ID.
    int addNote(const QString& title, const QString& text = {}) const;
    std::shared_ptr<CContact> addContact(const ContactFields& fields) const;

    /// `source` is a table, which a WHERE may follow.
    int rowCount(const QString& source) const;
    QStringList rowsOf(const QString& sql) const { return ::rowsOf(database(), sql); }

    const std::shared_ptr<CSession> session = newSession();
};

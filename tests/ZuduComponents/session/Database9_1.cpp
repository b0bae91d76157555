#include "tests/ZuduComponents/session/Database9_1.h"

#include "platform/database/Connection.h"

#include <QRegularExpression>

namespace {

const char* const layout = R"sql(
CREATE TABLE _VersionInfo (VI_Version TEXT COLLATE NOCASE, VI_Type TEXT COLLATE NOCASE);
CREATE TABLE Sequences (SEQ_ID INTEGER PRIMARY KEY, SEQ_Value INTEGER);
CREATE TABLE Folders (
    FLD_ID INTEGER PRIMARY KEY, FLD_ParentID INTEGER, FLD_Options INTEGER, FLD_Name TEXT COLLATE NOCASE,
    FLD_Description TEXT COLLATE NOCASE, FLD_Type INTEGER, FLD_DateLastUpdate DATETIME);
CREATE TABLE Categories (
    CAT_ID INTEGER PRIMARY KEY, CAT_Name TEXT COLLATE NOCASE, CAT_Color INTEGER, CAT_DateLastUpdate DATETIME);
CREATE TABLE lstTaskStatus (TS_ID INTEGER PRIMARY KEY, TS_Name TEXT COLLATE NOCASE);
CREATE TABLE lstTaskPriority (TP_ID INTEGER PRIMARY KEY, TP_Name TEXT COLLATE NOCASE);
CREATE TABLE lstStates (ST_ID INTEGER PRIMARY KEY, ST_Name TEXT COLLATE NOCASE);
CREATE TABLE lstCountries (COU_ID INTEGER PRIMARY KEY, COU_Name TEXT COLLATE NOCASE);
CREATE TABLE Contacts (
    CNT_ID INTEGER PRIMARY KEY, CNT_FolderID INTEGER, CNT_CategoryID INTEGER, CNT_FirstName TEXT COLLATE NOCASE,
    CNT_LastName TEXT COLLATE NOCASE, CNT_MI TEXT(64) COLLATE NOCASE CHECK (length(CNT_MI) <= 64), CNT_Suffix TEXT COLLATE NOCASE,
    CNT_Dear TEXT COLLATE NOCASE, CNT_Address TEXT COLLATE NOCASE, CNT_City TEXT COLLATE NOCASE,
    CNT_StateID INTEGER REFERENCES lstStates (ST_ID), CNT_CountryID INTEGER REFERENCES lstCountries (COU_ID),
    CNT_PostalCode TEXT COLLATE NOCASE, CNT_Region TEXT COLLATE NOCASE, CNT_Phone TEXT(40) COLLATE NOCASE CHECK (length(CNT_Phone) <= 40),
    CNT_MobilePhone TEXT(40) COLLATE NOCASE CHECK (length(CNT_MobilePhone) <= 40), CNT_Email TEXT COLLATE NOCASE, CNT_URL TEXT COLLATE NOCASE,
    CNT_JobTitle TEXT COLLATE NOCASE, CNT_BirthDate DATETIME, CNT_Anniversary DATETIME, CNT_Company TEXT COLLATE NOCASE,
    CNT_WorkAddress TEXT COLLATE NOCASE, CNT_WorkCity TEXT COLLATE NOCASE,
    CNT_WorkStateID INTEGER REFERENCES lstStates (ST_ID), CNT_WorkCountryID INTEGER REFERENCES lstCountries (COU_ID),
    CNT_WorkPostalCode TEXT COLLATE NOCASE, CNT_WorkRegion TEXT COLLATE NOCASE, CNT_WorkPhone TEXT(40) COLLATE NOCASE CHECK (length(CNT_WorkPhone) <= 40),
    CNT_WorkExtension TEXT COLLATE NOCASE, CNT_WorkFax TEXT(40) COLLATE NOCASE CHECK (length(CNT_WorkFax) <= 40), CNT_WorkEmail TEXT COLLATE NOCASE,
    CNT_WorkURL TEXT COLLATE NOCASE, CNT_WorkOffice TEXT COLLATE NOCASE, CNT_WorkDepartment TEXT COLLATE NOCASE,
    CNT_Profession TEXT COLLATE NOCASE, CNT_AssistantName TEXT COLLATE NOCASE, CNT_LastMeetingDate DATETIME,
    CNT_ReferredBy TEXT COLLATE NOCASE, CNT_Notes TEXT COLLATE NOCASE, CNT_CustomField1 TEXT COLLATE NOCASE,
    CNT_CustomField2 TEXT COLLATE NOCASE, CNT_DateLastUpdate DATETIME);
CREATE TABLE Tasks (
    TSK_ID INTEGER PRIMARY KEY, TSK_FolderID INTEGER, TSK_RecurrenceID INTEGER, TSK_NotificationID INTEGER,
    TSK_CategoryID INTEGER, TSK_PriorityID INTEGER REFERENCES lstTaskPriority (TP_ID), TSK_StatusID INTEGER,
    TSK_Name TEXT(255) COLLATE NOCASE CHECK (length(TSK_Name) <= 255), TSK_Description TEXT COLLATE NOCASE, TSK_DueDate DATETIME,
    TSK_StartDate DATETIME, TSK_AssignedTo TEXT COLLATE NOCASE, TSK_Completed INTEGER, TSK_DateCompleted DATETIME,
    TSK_DateLastUpdate DATETIME);
CREATE TABLE Notes (
    NOT_ID INTEGER PRIMARY KEY, NOT_FolderID INTEGER, NOT_CategoryID INTEGER REFERENCES Categories (CAT_ID),
    NOT_Text TEXT COLLATE NOCASE, NOT_Title TEXT(255) COLLATE NOCASE CHECK (length(NOT_Title) <= 255), NOT_DateLastUpdate DATETIME);
CREATE TABLE Events (
    EVE_ID INTEGER PRIMARY KEY, EVE_FolderID INTEGER, EVE_CategoryID INTEGER, EVE_NotificationID INTEGER,
    EVE_RecurrenceID INTEGER, EVE_ContactID INTEGER, EVE_Text TEXT COLLATE NOCASE, EVE_Location TEXT COLLATE NOCASE,
    EVE_StartDate DATETIME, EVE_EndDate DATETIME, EVE_Reminder INTEGER, EVE_DateLastUpdate DATETIME);
CREATE TABLE Alarms (
    ALA_ID INTEGER PRIMARY KEY, ALA_FolderID INTEGER, ALA_CategoryID INTEGER, ALA_NotificationID INTEGER,
    ALA_RecurrenceID INTEGER, ALA_AttachementID INTEGER, ALA_Text TEXT COLLATE NOCASE, ALA_StartDate DATETIME,
    ALA_Reminder INTEGER, ALA_DateLastUpdate DATETIME);
CREATE TABLE Notifications (
    NTF_ID INTEGER PRIMARY KEY, NTF_Subject TEXT COLLATE NOCASE, NTF_Message TEXT COLLATE NOCASE,
    NTF_Email TEXT COLLATE NOCASE, NTF_CC TEXT COLLATE NOCASE, NTF_BCC TEXT COLLATE NOCASE, NTF_Type INTEGER,
    NTF_Status INTEGER, NTF_SendingDate DATETIME);
CREATE TABLE Recurrences (
    REC_ID INTEGER PRIMARY KEY, REC_Type INTEGER, REC_OccurencesNo INTEGER, REC_Options1 INTEGER,
    REC_Options2 INTEGER, REC_SubType INTEGER, REC_Day INTEGER, REC_Month INTEGER, REC_WeekNumber INTEGER,
    REC_EndDate DATETIME);
CREATE TABLE Attachements (
    ATC_ID INTEGER PRIMARY KEY, ATC_Name TEXT COLLATE NOCASE, ATC_DocType TEXT COLLATE NOCASE,
    ATC_Description TEXT COLLATE NOCASE, ATC_FileName TEXT COLLATE NOCASE, ATC_Content BLOB);
CREATE TABLE Users (
    USR_ID INTEGER PRIMARY KEY, USR_Rights INTEGER, USR_Name TEXT COLLATE NOCASE, USR_FullName TEXT COLLATE NOCASE,
    USR_Password TEXT, USR_Email TEXT COLLATE NOCASE, USR_DateLastUpdated DATETIME, USR_CreationDate DATETIME);
CREATE TABLE PhoneLogs (
    PL_ID INTEGER PRIMARY KEY, PL_ContactID INTEGER, PL_DateLastUpdate DATETIME, PL_Subject TEXT COLLATE NOCASE,
    PL_PhoneNumber TEXT COLLATE NOCASE, PL_Notes TEXT COLLATE NOCASE, PL_RecordDate DATETIME, PL_Direction INTEGER);
CREATE TABLE ViewedAlarms (VA_AlarmID INTEGER, VA_UserID INTEGER, VA_Date DATETIME);
CREATE TABLE ViewedEvents (VE_EventID INTEGER, VE_UserID INTEGER, VE_Date DATETIME);
)sql";

const char* const rows = R"sql(
INSERT INTO _VersionInfo VALUES ('9.1.3', 'ZUDU');
INSERT INTO Sequences VALUES (1, 2), (2, 1), (3, 1), (4, 1), (5, 1), (6, 1), (7, 0), (8, 0), (9, 1), (10, 0), (11, 1),
    (12, 6);
INSERT INTO Folders VALUES
    (1, 0, 0, 'Contacts', 'Contacts', 1, '2008-05-01 10:00:00'),
    (2, 0, 0, 'Task', 'Tasks', 2, '2008-05-01 10:00:00'),
    (3, 0, 0, 'Notes', 'Notes', 3, '2008-05-01 10:00:00'),
    (4, 0, 0, 'Calendar', 'Calendar', 4, '2008-05-01 10:00:00'),
    (5, 0, 0, 'Alarms', 'Alarms', 6, '2008-05-01 10:00:00'),
    (6, 1, 0, 'Work', 'Colleagues', 1, '2008-05-02 11:00:00');
INSERT INTO Categories VALUES (1, 'Private', 255, '2008-05-01 10:00:00');
INSERT INTO lstTaskStatus VALUES (1, 'Not started'), (2, 'Completed');
INSERT INTO lstTaskPriority VALUES (1, 'Low'), (2, 'Normal'), (3, 'High');
INSERT INTO lstStates VALUES (1, 'Alabama'), (2, 'Alaska');
INSERT INTO lstCountries VALUES (1, 'Canada'), (2, 'Chile');
INSERT INTO Contacts (CNT_ID, CNT_FolderID, CNT_CategoryID, CNT_FirstName, CNT_LastName, CNT_MI, CNT_StateID,
    CNT_CountryID, CNT_Phone, CNT_WorkStateID, CNT_WorkCountryID, CNT_WorkFax, CNT_BirthDate) VALUES
    (1, 1, 1, 'Ann', 'O''Hara', 'B', 2, 1, '555-0101', 9, 2, '555-0199', '1970-04-03 00:00:00'),
    (2, 6, 0, 'Bob', 'Smith', NULL, NULL, NULL, NULL, NULL, NULL, NULL, '1899-12-30 00:00:00');
INSERT INTO Tasks (TSK_ID, TSK_FolderID, TSK_CategoryID, TSK_PriorityID, TSK_StatusID, TSK_Name, TSK_DueDate,
    TSK_Completed) VALUES (1, 2, 0, 3, 1, 'Pay the rent', '2008-06-01 00:00:00', 0);
INSERT INTO Notes VALUES (1, 3, 1, 'Milk, eggs', 'Shopping', '2008-05-03 12:00:00');
INSERT INTO Events (EVE_ID, EVE_FolderID, EVE_Text, EVE_StartDate, EVE_EndDate, EVE_Reminder) VALUES
    (1, 4, 'Dentist', '2008-05-20 09:00:00', '2008-05-20 10:00:00', 15);
INSERT INTO Alarms (ALA_ID, ALA_FolderID, ALA_Text, ALA_StartDate, ALA_Reminder) VALUES
    (1, 5, 'Wake up', '2008-05-21 07:00:00', -1);
INSERT INTO Users VALUES (1, 1, 'admin', NULL, 'Secret', NULL, '2008-05-01 10:00:00', '2008-05-01 10:00:00');
INSERT INTO PhoneLogs VALUES (1, 1, '1899-12-30 00:00:00', 'Offer', '555-0101', NULL, '2008-05-04 16:00:00', 1);
)sql";

} // namespace

void createDatabase9_1(const QString& path, const QString& changes, Widths widths)
{
    QString tables = layout;
    if (widths == Widths::declaredOnly)
        tables.remove(QRegularExpression(R"( CHECK \(length\(\w+\) <= \d+\))"));
    Connection::create(path, {}, [&](Connection& database) {
        database.executeScript(tables);
        database.executeScript(rows);
        if (!changes.isEmpty())
            database.executeScript(changes);
    });
}

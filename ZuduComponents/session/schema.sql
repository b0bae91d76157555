-- A new, empty database of version 9.3.4.
--
-- A reference to another row is that row's ID, or a number below 1 for none. The data layer keeps references in step
-- itself, so there are no foreign keys. Dates are 'YYYY-MM-DD HH:MM:SS'; '1899-12-30 00:00:00' is "no date".
-- No text column has an index: the program's NOCASE is not that of other SQLite programs.

CREATE TABLE _VersionInfo (
    VI_Version TEXT COLLATE NOCASE,
    VI_Type    TEXT COLLATE NOCASE
);

CREATE TABLE Sequences (
    SEQ_ID    INTEGER PRIMARY KEY,
    SEQ_Value INTEGER -- the last ID handed out
);

CREATE TABLE Folders (
    FLD_ID             INTEGER PRIMARY KEY,
    FLD_ParentID       INTEGER, -- 0 at the top level
    FLD_Options        INTEGER,
    FLD_Name           TEXT COLLATE NOCASE,
    FLD_Description    TEXT COLLATE NOCASE,
    FLD_Type           INTEGER, -- 1 contacts, 2 tasks, 3 notes, 4 events, 6 alarms
    FLD_DateLastUpdate DATETIME,
    FLD_Protected      INTEGER, -- 1 for a system folder
    FLD_ContentUpdated DATETIME -- when an item in it was last saved
);
CREATE INDEX Folders_ParentID ON Folders (FLD_ParentID);

CREATE TABLE Categories (
    CAT_ID             INTEGER PRIMARY KEY,
    CAT_Name           TEXT COLLATE NOCASE,
    CAT_Color          INTEGER, -- 0xBBGGRR
    CAT_BackColor      INTEGER,
    CAT_DateLastUpdate DATETIME
);

CREATE TABLE Contacts (
    CNT_ID              INTEGER PRIMARY KEY,
    CNT_FolderID        INTEGER,
    CNT_CategoryID      INTEGER,
    CNT_FirstName       TEXT COLLATE NOCASE,
    CNT_LastName        TEXT COLLATE NOCASE,
    CNT_MI              TEXT(32) COLLATE NOCASE CHECK (length(CNT_MI) <= 32),
    CNT_Suffix          TEXT COLLATE NOCASE,
    CNT_Dear            TEXT COLLATE NOCASE,
    CNT_Address         TEXT COLLATE NOCASE,
    CNT_City            TEXT COLLATE NOCASE,
    CNT_State           TEXT(128) COLLATE NOCASE CHECK (length(CNT_State) <= 128),
    CNT_Country         TEXT(128) COLLATE NOCASE CHECK (length(CNT_Country) <= 128),
    CNT_PostalCode      TEXT COLLATE NOCASE,
    CNT_Region          TEXT COLLATE NOCASE,
    CNT_Phone           TEXT(32) COLLATE NOCASE CHECK (length(CNT_Phone) <= 32),
    CNT_MobilePhone     TEXT(32) COLLATE NOCASE CHECK (length(CNT_MobilePhone) <= 32),
    CNT_Email           TEXT COLLATE NOCASE,
    CNT_URL             TEXT COLLATE NOCASE,
    CNT_JobTitle        TEXT COLLATE NOCASE,
    CNT_BirthDate       DATETIME,
    CNT_Anniversary     DATETIME,
    CNT_Company         TEXT COLLATE NOCASE,
    CNT_WorkAddress     TEXT COLLATE NOCASE,
    CNT_WorkCity        TEXT COLLATE NOCASE,
    CNT_WorkState       TEXT(128) COLLATE NOCASE CHECK (length(CNT_WorkState) <= 128),
    CNT_WorkCountry     TEXT(128) COLLATE NOCASE CHECK (length(CNT_WorkCountry) <= 128),
    CNT_WorkPostalCode  TEXT COLLATE NOCASE,
    CNT_WorkRegion      TEXT COLLATE NOCASE,
    CNT_WorkPhone       TEXT(32) COLLATE NOCASE CHECK (length(CNT_WorkPhone) <= 32),
    CNT_WorkExtension   TEXT COLLATE NOCASE,
    CNT_WorkFax         TEXT(32) COLLATE NOCASE CHECK (length(CNT_WorkFax) <= 32),
    CNT_WorkEmail       TEXT COLLATE NOCASE,
    CNT_WorkURL         TEXT COLLATE NOCASE,
    CNT_WorkOffice      TEXT COLLATE NOCASE,
    CNT_WorkDepartment  TEXT COLLATE NOCASE,
    CNT_Profession      TEXT COLLATE NOCASE,
    CNT_AssistantName   TEXT COLLATE NOCASE,
    CNT_LastMeetingDate DATETIME,
    CNT_ReferredBy      TEXT COLLATE NOCASE,
    CNT_Notes           TEXT COLLATE NOCASE,
    CNT_CustomField1    TEXT COLLATE NOCASE,
    CNT_CustomField2    TEXT COLLATE NOCASE,
    CNT_DateLastUpdate  DATETIME,
    CNT_DefaultPhone    INTEGER -- 0 home, 1 mobile, 2 work, 3 work with extension
);
CREATE INDEX Contacts_FolderID ON Contacts (CNT_FolderID);
CREATE INDEX Contacts_CategoryID ON Contacts (CNT_CategoryID);
CREATE INDEX Contacts_BirthDate ON Contacts (CNT_BirthDate);
CREATE INDEX Contacts_Anniversary ON Contacts (CNT_Anniversary);

CREATE TABLE Tasks (
    TSK_ID             INTEGER PRIMARY KEY,
    TSK_FolderID       INTEGER,
    TSK_RecurrenceID   INTEGER,
    TSK_NotificationID INTEGER,
    TSK_CategoryID     INTEGER,
    TSK_Priority       TEXT(64) COLLATE NOCASE CHECK (length(TSK_Priority) <= 64),
    TSK_StatusID       INTEGER,
    TSK_Name           TEXT COLLATE NOCASE,
    TSK_Description    TEXT COLLATE NOCASE,
    TSK_DueDate        DATETIME,
    TSK_StartDate      DATETIME,
    TSK_AssignedTo     TEXT COLLATE NOCASE,
    TSK_Completed      INTEGER,
    TSK_DateCompleted  DATETIME,
    TSK_DateLastUpdate DATETIME,
    TSK_CustomField1   TEXT COLLATE NOCASE,
    TSK_CustomField2   TEXT COLLATE NOCASE
);
CREATE INDEX Tasks_FolderID ON Tasks (TSK_FolderID);
CREATE INDEX Tasks_CategoryID ON Tasks (TSK_CategoryID);
CREATE INDEX Tasks_RecurrenceID ON Tasks (TSK_RecurrenceID);
CREATE INDEX Tasks_NotificationID ON Tasks (TSK_NotificationID);
CREATE INDEX Tasks_StartDate ON Tasks (TSK_StartDate);
CREATE INDEX Tasks_DueDate ON Tasks (TSK_DueDate);

CREATE TABLE Notes (
    NOT_ID             INTEGER PRIMARY KEY,
    NOT_FolderID       INTEGER,
    NOT_CategoryID     INTEGER,
    NOT_Text           TEXT COLLATE NOCASE,
    NOT_Title          TEXT COLLATE NOCASE,
    NOT_DateLastUpdate DATETIME
);
CREATE INDEX Notes_FolderID ON Notes (NOT_FolderID);
CREATE INDEX Notes_CategoryID ON Notes (NOT_CategoryID);

CREATE TABLE Events (
    EVE_ID             INTEGER PRIMARY KEY,
    EVE_FolderID       INTEGER,
    EVE_CategoryID     INTEGER,
    EVE_NotificationID INTEGER,
    EVE_RecurrenceID   INTEGER,
    EVE_ContactID      INTEGER,
    EVE_Text           TEXT COLLATE NOCASE,
    EVE_Location       TEXT COLLATE NOCASE,
    EVE_StartDate      DATETIME,
    EVE_EndDate        DATETIME,
    EVE_Reminder       INTEGER, -- minutes before the start
    EVE_DateLastUpdate DATETIME,
    EVE_Type           TEXT(1) COLLATE NOCASE CHECK (length(EVE_Type) <= 1),
    EVE_LinkID         INTEGER -- the contact of a B or A entry, the task of a T entry
);
CREATE INDEX Events_FolderID ON Events (EVE_FolderID);
CREATE INDEX Events_CategoryID ON Events (EVE_CategoryID);
CREATE INDEX Events_RecurrenceID ON Events (EVE_RecurrenceID);
CREATE INDEX Events_NotificationID ON Events (EVE_NotificationID);
CREATE INDEX Events_LinkID ON Events (EVE_LinkID);
CREATE INDEX Events_ContactID ON Events (EVE_ContactID);
CREATE INDEX Events_StartDate ON Events (EVE_StartDate);
CREATE INDEX Events_EndDate ON Events (EVE_EndDate);

CREATE TABLE Alarms (
    ALA_ID             INTEGER PRIMARY KEY,
    ALA_FolderID       INTEGER,
    ALA_CategoryID     INTEGER,
    ALA_NotificationID INTEGER,
    ALA_RecurrenceID   INTEGER,
    ALA_AttachementID  INTEGER,
    ALA_Text           TEXT COLLATE NOCASE,
    ALA_StartDate      DATETIME,
    ALA_Reminder       INTEGER, -- minutes before the start
    ALA_DateLastUpdate DATETIME
);
CREATE INDEX Alarms_FolderID ON Alarms (ALA_FolderID);
CREATE INDEX Alarms_CategoryID ON Alarms (ALA_CategoryID);
CREATE INDEX Alarms_RecurrenceID ON Alarms (ALA_RecurrenceID);
CREATE INDEX Alarms_NotificationID ON Alarms (ALA_NotificationID);
CREATE INDEX Alarms_AttachementID ON Alarms (ALA_AttachementID);
CREATE INDEX Alarms_StartDate ON Alarms (ALA_StartDate);

CREATE TABLE Notifications (
    NTF_ID          INTEGER PRIMARY KEY,
    NTF_Subject     TEXT COLLATE NOCASE,
    NTF_Message     TEXT COLLATE NOCASE,
    NTF_Email       TEXT COLLATE NOCASE,
    NTF_CC          TEXT COLLATE NOCASE,
    NTF_BCC         TEXT COLLATE NOCASE,
    NTF_Type        INTEGER, -- 1 event, 2 task, 3 alarm
    NTF_Status      INTEGER, -- 0 not sent, 1 sent, 2 errors, 3 inactive
    NTF_SendingDate DATETIME
);

CREATE TABLE Recurrences (
    REC_ID           INTEGER PRIMARY KEY,
    REC_Type         INTEGER, -- 1 daily, 2 weekly, 3 monthly, 4 yearly
    REC_OccurencesNo INTEGER,
    REC_Options1     INTEGER,
    REC_Options2     INTEGER,
    REC_SubType      INTEGER,
    REC_Day          INTEGER, -- bit 0 Monday to bit 6 Sunday
    REC_Month        INTEGER,
    REC_WeekNumber   INTEGER,
    REC_EndDate      DATETIME
);

CREATE TABLE Attachements (
    ATC_ID          INTEGER PRIMARY KEY,
    ATC_Name        TEXT COLLATE NOCASE,
    ATC_DocType     TEXT COLLATE NOCASE,
    ATC_Description TEXT COLLATE NOCASE,
    ATC_FileName    TEXT COLLATE NOCASE,
    ATC_Content     BLOB -- last, so that reading the other columns skips it
);

CREATE TABLE Users (
    USR_ID              INTEGER PRIMARY KEY,
    USR_Rights          INTEGER, -- bits: 1 administrator, 2 data editor, 4 data viewer
    USR_Name            TEXT COLLATE NOCASE,
    USR_FullName        TEXT COLLATE NOCASE,
    USR_Password        TEXT, -- an Argon2id hash; Null or empty for none
    USR_Email           TEXT COLLATE NOCASE,
    USR_DateLastUpdated DATETIME,
    USR_CreationDate    DATETIME
);

CREATE TABLE PhoneLogs (
    PL_ID             INTEGER PRIMARY KEY,
    PL_ContactID      INTEGER,
    PL_DateLastUpdate DATETIME,
    PL_Subject        TEXT COLLATE NOCASE,
    PL_PhoneNumber    TEXT COLLATE NOCASE,
    PL_Notes          TEXT COLLATE NOCASE,
    PL_RecordDate     DATETIME,
    PL_Direction      INTEGER -- 0 incoming, 1 outgoing
);
CREATE INDEX PhoneLogs_ContactID ON PhoneLogs (PL_ContactID);
CREATE INDEX PhoneLogs_RecordDate ON PhoneLogs (PL_RecordDate);

-- Which user has been reminded of which occurrence.
CREATE TABLE ViewedAlarms (
    VA_AlarmID INTEGER,
    VA_UserID  INTEGER,
    VA_Date    DATETIME
);
CREATE INDEX ViewedAlarms_AlarmID ON ViewedAlarms (VA_AlarmID, VA_UserID, VA_Date);

CREATE TABLE ViewedEvents (
    VE_EventID INTEGER,
    VE_UserID  INTEGER,
    VE_Date    DATETIME
);
CREATE INDEX ViewedEvents_EventID ON ViewedEvents (VE_EventID, VE_UserID, VE_Date);

CREATE TABLE lstTaskStatus (TS_ID INTEGER PRIMARY KEY, TS_Name TEXT COLLATE NOCASE);
CREATE TABLE lstTaskPriority (TP_ID INTEGER PRIMARY KEY, TP_Name TEXT COLLATE NOCASE);
CREATE TABLE lstStates (ST_ID INTEGER PRIMARY KEY, ST_Name TEXT COLLATE NOCASE);
CREATE TABLE lstCountries (COU_ID INTEGER PRIMARY KEY, COU_Name TEXT COLLATE NOCASE);

INSERT INTO _VersionInfo VALUES ('9.3.4', 'ZUDU');

INSERT INTO Folders (FLD_ID, FLD_ParentID, FLD_Type, FLD_Name) VALUES
    (1, 0, 1, 'Contacts'),
    (2, 0, 2, 'Tasks'),
    (3, 0, 3, 'Notes'),
    (4, 0, 4, 'Calendar'),
    (5, 0, 6, 'Alarms'),
    (6, 4, 4, 'All Events'),
    (7, 2, 2, 'All Tasks'),
    (8, 2, 2, 'Completed Tasks'),
    (9, 3, 3, 'Phone Calls Notes'),
    (10, 4, 4, 'Tasks Due Dates'),
    (11, 4, 4, 'Birthdays'),
    (12, 4, 4, 'Anniversaries');
UPDATE Folders SET FLD_Protected = 1, FLD_Options = 0, FLD_Description = FLD_Name;

INSERT INTO Users (USR_ID, USR_Rights, USR_Name, USR_FullName) VALUES (1, 1, 'administrator', 'Administrator');

INSERT INTO Sequences VALUES
    (1, 0),   -- contacts
    (2, 0),   -- tasks
    (3, 0),   -- notes
    (4, 0),   -- events
    (5, 0),   -- alarms
    (6, 1),   -- users
    (7, 0),   -- notifications
    (8, 0),   -- recurrences
    (9, 0),   -- categories
    (10, 0),  -- attachments
    (11, 0),  -- logged calls
    (12, 12); -- folders

-- The program knows the statuses by these IDs.
INSERT INTO lstTaskStatus VALUES
    (1, 'Not started'), (2, 'In progress'), (3, 'Completed'), (4, 'Deferred'), (5, 'Waiting'), (6, 'Cancelled');

INSERT INTO lstTaskPriority VALUES
    (1, 'Low'), (2, 'Normal'), (3, 'High');

INSERT INTO lstStates VALUES
    (1, 'Alabama'), (2, 'Alaska'), (3, 'Arizona'), (4, 'Arkansas'), (5, 'California'), (6, 'Colorado'),
    (7, 'Connecticut'), (8, 'Delaware'), (9, 'District of Columbia'), (10, 'Florida'), (11, 'Georgia'),
    (12, 'Hawaii'), (13, 'Idaho'), (14, 'Illinois'), (15, 'Indiana'), (16, 'Iowa'), (17, 'Kansas'), (18, 'Kentucky'),
    (19, 'Louisiana'), (20, 'Maine'), (21, 'Maryland'), (22, 'Massachusetts'), (23, 'Michigan'), (24, 'Minnesota'),
    (25, 'Mississippi'), (26, 'Missouri'), (27, 'Montana'), (28, 'Nebraska'), (29, 'Nevada'), (30, 'New Hampshire'),
    (31, 'New Jersey'), (32, 'New Mexico'), (33, 'New York'), (34, 'North Carolina'), (35, 'North Dakota'),
    (36, 'Ohio'), (37, 'Oklahoma'), (38, 'Oregon'), (39, 'Pennsylvania'), (40, 'Rhode Island'),
    (41, 'South Carolina'), (42, 'South Dakota'), (43, 'Tennessee'), (44, 'Texas'), (45, 'Utah'), (46, 'Vermont'),
    (47, 'Virginia'), (48, 'Washington'), (49, 'West Virginia'), (50, 'Wisconsin'), (51, 'Wyoming');

INSERT INTO lstCountries VALUES
    (1, 'Afghanistan'), (2, 'Åland Islands'), (3, 'Albania'), (4, 'Algeria'), (5, 'American Samoa'), (6, 'Andorra'),
    (7, 'Angola'), (8, 'Anguilla'), (9, 'Antarctica'), (10, 'Antigua and Barbuda'), (11, 'Argentina'),
    (12, 'Armenia'), (13, 'Aruba'), (14, 'Australia'), (15, 'Austria'), (16, 'Azerbaijan'), (17, 'Bahamas'),
    (18, 'Bahrain'), (19, 'Bangladesh'), (20, 'Barbados'), (21, 'Belarus'), (22, 'Belgium'), (23, 'Belize'),
    (24, 'Benin'), (25, 'Bermuda'), (26, 'Bhutan'), (27, 'Bolivia'), (28, 'Bosnia and Herzegovina'), (29, 'Botswana'),
    (30, 'Bouvet Island'), (31, 'Brazil'), (32, 'British Indian Ocean Territory'), (33, 'British Virgin Islands'),
    (34, 'Brunei'), (35, 'Bulgaria'), (36, 'Burkina Faso'), (37, 'Burundi'), (38, 'Cabo Verde'), (39, 'Cambodia'),
    (40, 'Cameroon'), (41, 'Canada'), (42, 'Caribbean Netherlands'), (43, 'Cayman Islands'),
    (44, 'Central African Republic'), (45, 'Chad'), (46, 'Chile'), (47, 'China'), (48, 'Christmas Island'),
    (49, 'Cocos (Keeling) Islands'), (50, 'Colombia'), (51, 'Comoros'), (52, 'Congo (Democratic Republic)'),
    (53, 'Congo (Republic)'), (54, 'Cook Islands'), (55, 'Costa Rica'), (56, 'Côte d''Ivoire'), (57, 'Croatia'),
    (58, 'Cuba'), (59, 'Curaçao'), (60, 'Cyprus'), (61, 'Czechia'), (62, 'Denmark'), (63, 'Djibouti'),
    (64, 'Dominica'), (65, 'Dominican Republic'), (66, 'Ecuador'), (67, 'Egypt'), (68, 'El Salvador'),
    (69, 'Equatorial Guinea'), (70, 'Eritrea'), (71, 'Estonia'), (72, 'Eswatini'), (73, 'Ethiopia'),
    (74, 'Falkland Islands'), (75, 'Faroe Islands'), (76, 'Fiji'), (77, 'Finland'), (78, 'France'),
    (79, 'French Guiana'), (80, 'French Polynesia'), (81, 'French Southern Territories'), (82, 'Gabon'),
    (83, 'Gambia'), (84, 'Georgia'), (85, 'Germany'), (86, 'Ghana'), (87, 'Gibraltar'), (88, 'Greece'),
    (89, 'Greenland'), (90, 'Grenada'), (91, 'Guadeloupe'), (92, 'Guam'), (93, 'Guatemala'), (94, 'Guernsey'),
    (95, 'Guinea'), (96, 'Guinea-Bissau'), (97, 'Guyana'), (98, 'Haiti'), (99, 'Heard Island and McDonald Islands'),
    (100, 'Honduras'), (101, 'Hong Kong'), (102, 'Hungary'), (103, 'Iceland'), (104, 'India'), (105, 'Indonesia'),
    (106, 'Iran'), (107, 'Iraq'), (108, 'Ireland'), (109, 'Isle of Man'), (110, 'Israel'), (111, 'Italy'),
    (112, 'Jamaica'), (113, 'Japan'), (114, 'Jersey'), (115, 'Jordan'), (116, 'Kazakhstan'), (117, 'Kenya'),
    (118, 'Kiribati'), (119, 'Kosovo'), (120, 'Kuwait'), (121, 'Kyrgyzstan'), (122, 'Laos'), (123, 'Latvia'),
    (124, 'Lebanon'), (125, 'Lesotho'), (126, 'Liberia'), (127, 'Libya'), (128, 'Liechtenstein'), (129, 'Lithuania'),
    (130, 'Luxembourg'), (131, 'Macao'), (132, 'Madagascar'), (133, 'Malawi'), (134, 'Malaysia'), (135, 'Maldives'),
    (136, 'Mali'), (137, 'Malta'), (138, 'Marshall Islands'), (139, 'Martinique'), (140, 'Mauritania'),
    (141, 'Mauritius'), (142, 'Mayotte'), (143, 'Mexico'), (144, 'Micronesia'), (145, 'Moldova'), (146, 'Monaco'),
    (147, 'Mongolia'), (148, 'Montenegro'), (149, 'Montserrat'), (150, 'Morocco'), (151, 'Mozambique'),
    (152, 'Myanmar'), (153, 'Namibia'), (154, 'Nauru'), (155, 'Nepal'), (156, 'Netherlands'), (157, 'New Caledonia'),
    (158, 'New Zealand'), (159, 'Nicaragua'), (160, 'Niger'), (161, 'Nigeria'), (162, 'Niue'),
    (163, 'Norfolk Island'), (164, 'North Korea'), (165, 'North Macedonia'), (166, 'Northern Mariana Islands'),
    (167, 'Norway'), (168, 'Oman'), (169, 'Pakistan'), (170, 'Palau'), (171, 'Palestine'), (172, 'Panama'),
    (173, 'Papua New Guinea'), (174, 'Paraguay'), (175, 'Peru'), (176, 'Philippines'), (177, 'Pitcairn'),
    (178, 'Poland'), (179, 'Portugal'), (180, 'Puerto Rico'), (181, 'Qatar'), (182, 'Réunion'), (183, 'Romania'),
    (184, 'Russia'), (185, 'Rwanda'), (186, 'Saint Barthélemy'), (187, 'Saint Helena'),
    (188, 'Saint Kitts and Nevis'), (189, 'Saint Lucia'), (190, 'Saint Martin'), (191, 'Saint Pierre and Miquelon'),
    (192, 'Saint Vincent and the Grenadines'), (193, 'Samoa'), (194, 'San Marino'), (195, 'Sao Tome and Principe'),
    (196, 'Saudi Arabia'), (197, 'Senegal'), (198, 'Serbia'), (199, 'Seychelles'), (200, 'Sierra Leone'),
    (201, 'Singapore'), (202, 'Sint Maarten'), (203, 'Slovakia'), (204, 'Slovenia'), (205, 'Solomon Islands'),
    (206, 'Somalia'), (207, 'South Africa'), (208, 'South Georgia and the South Sandwich Islands'),
    (209, 'South Korea'), (210, 'South Sudan'), (211, 'Spain'), (212, 'Sri Lanka'), (213, 'Sudan'), (214, 'Suriname'),
    (215, 'Svalbard and Jan Mayen'), (216, 'Sweden'), (217, 'Switzerland'), (218, 'Syria'), (219, 'Taiwan'),
    (220, 'Tajikistan'), (221, 'Tanzania'), (222, 'Thailand'), (223, 'Timor-Leste'), (224, 'Togo'), (225, 'Tokelau'),
    (226, 'Tonga'), (227, 'Trinidad and Tobago'), (228, 'Tunisia'), (229, 'Türkiye'), (230, 'Turkmenistan'),
    (231, 'Turks and Caicos Islands'), (232, 'Tuvalu'), (233, 'U.S. Virgin Islands'), (234, 'Uganda'),
    (235, 'Ukraine'), (236, 'United Arab Emirates'), (237, 'United Kingdom'), (238, 'United States'),
    (239, 'United States Minor Outlying Islands'), (240, 'Uruguay'), (241, 'Uzbekistan'), (242, 'Vanuatu'),
    (243, 'Vatican City'), (244, 'Venezuela'), (245, 'Vietnam'), (246, 'Wallis and Futuna'), (247, 'Western Sahara'),
    (248, 'Yemen'), (249, 'Zambia'), (250, 'Zimbabwe');

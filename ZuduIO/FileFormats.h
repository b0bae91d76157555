#pragma once

/// What ExportFolder2File writes. The numbers are those that callers pass.
enum EXPORT_FILE_FORMAT : int {
    EXP_FORMAT_TEXT = 1,    ///< tab-separated, with a header line
    EXP_FORMAT_CSV = 2,     ///< comma-separated, with a header line
    EXP_FORMAT_ACCESS = 3,  ///< a new Access file with one table
    EXP_FORMAT_HTML = 4,    ///< a page with one table
    EXP_FORMAT_OUTLOOK = 5, ///< the Outlook default folder of the kind; no file
    EXP_FORMAT_XML = 6,
};

/// What ImportFile2Folder reads.
enum IMPORT_FILE_FORMAT : int {
    IMP_TEXT = 0,           ///< tab-delimited, the first line naming the fields
    IMP_CSV = 1,            ///< comma-delimited, the first line naming the fields
    IMP_MDB = 2,            ///< the first user table of an Access file
    IMP_OUTLOOK = 3,        ///< the Outlook default folder of the kind
    IMP_ZUDU81 = 4,         ///< the previous version's tasks, events or alarms
    IMP_MDBVORN = 5,        ///< the previous version's calendar table in an Access file
    IMP_ZUDU81CONTACTS = 6, ///< the previous version's contacts file
};

#pragma once

/// The one kind of item that a folder holds. The numbers are stored; there is no 5.
enum FolderType : int {
    FT_CONTACTS = 1,
    FT_TASKS = 2,
    FT_Notes = 3,
    FT_EVENTS = 4,
    FT_ALARMS = 6,
};

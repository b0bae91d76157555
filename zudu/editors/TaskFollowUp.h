#pragma once

// What follows when a task has been stored with another status.

class CTask;

/// Mails the task's notification, if it is for anyone, and stores how that went. Throws when either fails.
void announceStatusChange(CTask& task, int oldStatusID);

/// Stores the next occurrence of a completed recurring task, in the given folder; `task` becomes that occurrence.
/// False when there is none to make. Throws when it cannot be stored.
bool storeNextOccurrence(CTask& task, int folderID);

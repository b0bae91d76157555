#pragma once

// Importing an Outlook default folder with all its subfolders, from the Outlook `directory`.
//
// Items match the records of the same name, in any letter case and any folder, that were there before the import.
// A folder that fails does not keep the others from being imported; its failure is thrown at the end.

#include "ZuduIO/OutlookMode.h"

#include <QString>

class ImportRun;

void ImportContactsFromOutlook(ImportRun& run, const QString& directory, IMPORTEXPORT_OUTLOOK_MODE mode);
void ImportEventsFromOutlook(ImportRun& run, const QString& directory, IMPORTEXPORT_OUTLOOK_MODE mode);
void ImportNotesFromOutlook(ImportRun& run, const QString& directory, IMPORTEXPORT_OUTLOOK_MODE mode);
void ImportTasksFromOutlook(ImportRun& run, const QString& directory, IMPORTEXPORT_OUTLOOK_MODE mode);

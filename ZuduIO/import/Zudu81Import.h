#pragma once

// Taking over the data of Zudu 8.1, which kept its contacts in a file and everything else among its settings.
// Nothing is matched against stored records, so importing twice adds everything twice.

#include <QString>

class ImportRun;

/// From DATAY.ZUDU or DATAW.ZUDU.
void ImportContactsFromZudu81(ImportRun& run, const QString& path);
/// Those from one year back to two years ahead.
void ImportAlarmsFromZudu81(ImportRun& run);
/// The day notes, which have no year, become all-day events of this year.
void ImportEventsFromZudu81(ImportRun& run);
/// Weekly and monthly tasks start today and never end.
void ImportTasksFromZudu81(ImportRun& run);

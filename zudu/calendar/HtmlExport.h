#pragma once

#include "platform/base/Date.h"
#include "zudu/common/DateDialogs.h"

#include <QString>

class CSession;
class QWidget;

/// Writes the calendar of an events folder from `first` to `last` as a web page with one table for each day.
/// Throws when it fails, and then leaves an existing file as it was.
void exportCalendarAsHtml(const QString& path, CSession& session, int folderID, Date first, Date last);

/// The command: asks for the days, proposing `shown`, and for the file, and writes it. Does nothing unless the
/// folder holds events. Shows its own failures.
void mnuCalendarExport(QWidget* parent, int folderID, DateInterval shown);

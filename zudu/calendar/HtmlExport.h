#pragma once

#include "platform/base/Date.h"

#include <QString>

class CSession;

/// Writes the calendar of an events folder from `first` to `last` as a web page with one table for each day.
/// Throws when it fails, and then leaves an existing file as it was.
void exportCalendarAsHtml(const QString& path, CSession& session, int folderID, Date first, Date last);

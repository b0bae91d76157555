#pragma once

// The export and import measurements, as bodies for the table of works.

#include "ZuduIO/FileFormats.h"
#include "ZuduIO/OutlookMode.h"

#include <benchmark/benchmark.h>

#include <functional>

class CSession;

/// Writes every contact of the database to a file of that format.
std::function<void(CSession&, benchmark::State&)> exportingAllContacts(EXPORT_FILE_FORMAT format);

/// Imports into a copy of the database the contacts that a CSV export of it holds, with 20 fields paired.
std::function<void(CSession&, benchmark::State&)> importingContactsFromCsv();

/// Writes every contact into the Outlook folders; the matching modes find each one there already.
std::function<void(CSession&, benchmark::State&)> exportingContactsToOutlook(IMPORTEXPORT_OUTLOOK_MODE mode);

/// Imports into a copy of the database the contacts that an Outlook export of it holds, so every one matches.
std::function<void(CSession&, benchmark::State&)> importingContactsFromOutlook(IMPORTEXPORT_OUTLOOK_MODE mode);

#pragma once

// What the import dialog offers for a folder: the sources it can read, and the fields of the folder's kind that
// their fields can be paired with.

#include "ZuduComponents/session/FolderType.h"
#include "ZuduIO/FileFormats.h"

#include <QStringList>

#include <span>
#include <utility>
#include <vector>

/// An entry of the source list.
struct ImportSource {
    const char* text;
    IMPORT_FILE_FORMAT format;
    /// For the open dialog.
    const char* filter;
    const char* suffix;
};

/// The sources for a folder of `type`, in the order in which they are listed: files, the previous version's data,
/// then Outlook for every kind that has an Outlook folder.
std::vector<ImportSource> importSources(FolderType type);
/// The first source of a format; the text files for one that is not listed.
const ImportSource& importSource(int format);

/// The caption and the destination fields of a kind of folder, in the order in which they are listed.
struct DestinationKind {
    FolderType type;
    const char* caption;
    QStringList destinations;
};

/// Null for a type without destinations.
const DestinationKind* destinationKind(FolderType type);

/// The fields of the previous version's calendar that make an event: destination, then source.
std::span<const std::pair<const char*, const char*>> calendarPairs();

/// Where the previous version's files are looked for first.
QString previousVersionFile(const QString& name);

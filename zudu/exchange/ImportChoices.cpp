#include "zudu/exchange/ImportChoices.h"

#include "platform/base/Paths.h"

#include <QDir>

namespace {

const ImportSource sources[] = {
    {"Text files (*.txt)", IMP_TEXT, "Text Files (*.txt);;All files (*)", "txt"},
    {"Comma separated files (*.csv)", IMP_CSV, "CSV Files (*.csv);;All files (*)", "csv"},
    {"Access files (*.mdb)", IMP_MDB, "Access Files (*.mdb);;All files (*)", "mdb"},
};

/// Listed last, for every kind that has an Outlook folder.
const ImportSource outlookSource{"Microsoft Outlook", IMP_OUTLOOK, "", ""};

/// The previous version's data, by the kind of folder that takes it, in the order in which they are listed.
const struct {
    FolderType type;
    ImportSource entry;
} previousVersionSources[] = {
    {FT_CONTACTS, {"Zudu 8.1", IMP_ZUDU81CONTACTS, "ZUDU Files (*.zudu);;All files (*)", "zudu"}},
    {FT_TASKS, {"Zudu 8.1", IMP_ZUDU81, "", ""}},
    {FT_EVENTS, {"Zudu 8.1 Events", IMP_ZUDU81, "", ""}},
    {FT_EVENTS, {"Zudu 8.1 Calendar Data", IMP_MDBVORN, "Access Files (*.mdb);;All files (*)", "mdb"}},
    {FT_ALARMS, {"Zudu 8.1", IMP_ZUDU81, "", ""}},
};

const DestinationKind destinationKinds[] = {
    {FT_CONTACTS,
     "Importing contacts",
     {"Last Name",
      "First Name",
      "MI",
      "Suffix",
      "Dear",
      "Birth Date",
      "Address",
      "City",
      "Region",
      "State",
      "Postal Code",
      "Country",
      "Phone",
      "Mobile Phone",
      "Email",
      "URL",
      "Company",
      "Work Department",
      "Work Office",
      "Job Title",
      "Profession",
      "Assistant Name",
      "Work Address",
      "Work City",
      "Work Region",
      "Work State",
      "Work Postal Code",
      "Work Country",
      "Work Phone",
      "Work Extension",
      "Work Email",
      "Work Fax",
      "Work URL",
      "Last Meeting Date",
      "Referred By",
      "Notes",
      "Anniversary",
      "Custom Field 1",
      "Custom Field 2"}},
    {FT_TASKS,
     "Importing tasks",
     {"Category", "Name", "Description", "Assigned To", "Start Date", "Due Date", "Priority", "Status", "Completed",
      "Date Completed", "Custom Field 1", "Custom Field 2", "Date Last Update"}},
    {FT_Notes, "Importing notes", {"Text", "Title", "Category", "Date Last Update"}},
    {FT_EVENTS, "Importing events", {"Category", "Text", "Reminder", "Location", "Start Date", "End Date"}},
    {FT_ALARMS, "Importing alarms", {"Category", "Text", "Reminder", "Start Date"}},
};

/// Alarms have no Outlook folder.
bool hasOutlookFolder(FolderType type)
{
    return type != FT_ALARMS && destinationKind(type);
}

} // namespace

const DestinationKind* destinationKind(FolderType type)
{
    for (const DestinationKind& kind : destinationKinds)
        if (kind.type == type)
            return &kind;
    return nullptr;
}

const ImportSource& importSource(int format)
{
    for (const ImportSource& entry : sources)
        if (entry.format == format)
            return entry;
    for (const auto& source : previousVersionSources)
        if (source.entry.format == format)
            return source.entry;
    if (format == IMP_OUTLOOK)
        return outlookSource;
    return sources[0];
}

std::vector<ImportSource> importSources(FolderType type)
{
    std::vector<ImportSource> list(std::begin(sources), std::end(sources));
    for (const auto& source : previousVersionSources)
        if (source.type == type)
            list.push_back(source.entry);
    if (hasOutlookFolder(type))
        list.push_back(outlookSource);
    return list;
}

std::span<const std::pair<const char*, const char*>> calendarPairs()
{
    static const std::pair<const char*, const char*> pairs[] = {
        {"Text", "Desc"},
        {"Start Date", "BeginTime"},
        {"End Date", "EndTime"},
    };
    return pairs;
}

QString previousVersionFile(const QString& name)
{
    return QDir(localDataFolder()).filePath(name);
}

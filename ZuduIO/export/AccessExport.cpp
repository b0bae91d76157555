#include "ZuduIO/export/AccessExport.h"

#include "platform/base/Error.h"

#include <algorithm>

namespace {

using enum JetType;

struct AccessColumn {
    const char* caption;
    JetType type;
    int width = 0;
};

struct AccessKind {
    FolderType type;
    std::vector<AccessColumn> columns;
};

// "Reminder" is a long integer, because reminders of a month and more do not fit in 16 bits.
const AccessKind accessKinds[] = {
    {FT_CONTACTS,
     {{"Last Name", Text, 32},
      {"First Name", Text, 32},
      {"MI", Text, 2},
      {"Suffix", Text, 4},
      {"Dear", Text, 8},
      {"Birth Date", DateTime},
      {"Address", Text, 255},
      {"City", Text, 48},
      {"Region", Text, 32},
      {"State", Text, 128},
      {"Postal Code", Text, 20},
      {"Country", Text, 128},
      {"Phone", Text, 32},
      {"Mobile Phone", Text, 32},
      {"Email", Text, 64},
      {"URL", Text, 64},
      {"Company", Text, 64},
      {"Work Department", Text, 32},
      {"Work Office", Text, 32},
      {"Job Title", Text, 32},
      {"Profession", Text, 32},
      {"Assistant Name", Text, 50},
      {"Work Address", Text, 255},
      {"Work City", Text, 48},
      {"Work Region", Text, 32},
      {"Work State", Text, 128},
      {"Work Postal Code", Text, 20},
      {"Work Country", Text, 128},
      {"Work Phone", Text, 32},
      {"Work Extension", Text, 8},
      {"Work Email", Text, 64},
      {"Work Fax", Text, 32},
      {"Work URL", Text, 64},
      {"Last Meeting Date", DateTime},
      {"Referred By", Text, 32},
      {"Notes", Memo},
      {"Anniversary", DateTime},
      {"Custom Field 1", Memo},
      {"Custom Field 2", Memo},
      {"Date Last Update", DateTime}}},
    {FT_TASKS,
     {{"Category", Text, 64},
      {"Name", Text, 255},
      {"Description", Memo},
      {"Assigned To", Text, 64},
      {"Start Date", DateTime},
      {"Due Date", DateTime},
      {"Priority", Text, 16},
      {"Status", Text, 16},
      {"Completed", Long},
      {"Date Completed", DateTime},
      {"Date Last Update", DateTime}}},
    {FT_EVENTS,
     {{"Text", Text, 255},
      {"Location", Text, 128},
      {"Contact", Text, 128},
      {"Start Date", DateTime},
      {"End Date", DateTime},
      {"Date Last Update", DateTime}}},
    {FT_Notes, {{"Category", Text, 64}, {"Title", Text, 128}, {"Text", Memo}, {"Date Last Update", DateTime}}},
    {FT_ALARMS,
     {{"Category", Text, 64},
      {"Text", Text, 255},
      {"Start Date", DateTime},
      {"Reminder", Long},
      {"Date Last Update", DateTime}}},
};

} // namespace

AccessLayout accessLayout(const ExportKind& kind)
{
    const auto* access = std::ranges::find(accessKinds, kind.type, &AccessKind::type);
    if (access == std::end(accessKinds))
        throw Error(errorNumber::invalidArgument,
                    QString("Folders of type %1 are not exported to Access").arg(kind.type));
    AccessLayout layout{{kind.plural}, {}};
    for (size_t i = 0; i < kind.columns.size(); ++i) {
        const ExportColumn& column = kind.columns[i];
        const auto found = std::ranges::find_if(
            access->columns, [&](const AccessColumn& known) { return column.caption == known.caption; });
        if (found == access->columns.end())
            continue;
        layout.table.columns.push_back({columnHeader(kind, column, ExportStyle::Text), found->type, found->width});
        layout.sources.push_back(i);
    }
    return layout;
}

JetValue accessValue(const ExportCell& cell)
{
    if (const Date* date = std::get_if<Date>(&cell))
        return date->isZero() ? JetValue() : JetValue(*date);
    if (const int* number = std::get_if<int>(&cell))
        return *number;
    return std::get<QString>(cell);
}

#include "ZuduIO/export/ExportColumns.h"

#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CTask.h"
#include "platform/base/DateFormat.h"
#include "platform/base/Error.h"

#include <QLocale>

namespace {

using Forms = std::array<DateColumnForm, exportStyleCount>;

constexpr DateColumnForm general{DateForm::GeneralDate};
constexpr DateColumnForm generalShowingZero{DateForm::GeneralDate, true};
constexpr DateColumnForm shortDate{DateForm::ShortDate};
constexpr DateColumnForm monthFirst{DateForm::MonthFirst};

constexpr Forms everywhere(DateColumnForm form)
{
    return {form, form, form, form};
}

/// The last update as contacts, notes and tasks have it: the zero date is written in text and CSV only.
constexpr Forms lastUpdateShowingZero{generalShowingZero, generalShowingZero, general, general};

template <typename Item, typename Value>
ExportColumn column(const char* caption, Value (Item::*get)() const, Forms forms = everywhere(general))
{
    return {
        caption,
        [get](const ItemRecord& item, NameLookups&) -> ExportCell { return (static_cast<const Item&>(item).*get)(); },
        forms};
}

ExportColumn category()
{
    return {"Category", [](const ItemRecord& item, NameLookups& names) -> ExportCell {
                return names.GetCategoryName(item.CategoryID());
            }};
}

ExportKind contacts()
{
    using C = CContact;
    const Forms birthDate{shortDate, shortDate, monthFirst, monthFirst};
    const Forms lastMeeting{shortDate, shortDate, monthFirst, general};
    const Forms anniversary{shortDate, general, monthFirst, general};
    return {FT_CONTACTS,
            "Contacts",
            "Contact",
            true,
            true,
            {
                category(),
                column("Last Name", &C::LastName),
                column("First Name", &C::FirstName),
                column("MI", &C::MI),
                column("Suffix", &C::Suffix),
                column("Dear", &C::Dear),
                column("Birth Date", &C::BirthDate, birthDate),
                column("Address", &C::Address),
                column("City", &C::City),
                column("Region", &C::Region),
                column("State", &C::State),
                column("Postal Code", &C::PostalCode),
                column("Country", &C::Country),
                column("Phone", &C::Phone),
                column("Mobile Phone", &C::MobilePhone),
                column("Email", &C::Email),
                column("URL", &C::URL),
                column("Company", &C::Company),
                column("Work Department", &C::WorkDepartment),
                column("Work Office", &C::WorkOffice),
                column("Job Title", &C::JobTitle),
                column("Profession", &C::Profession),
                column("Assistant Name", &C::AssistantName),
                column("Work Address", &C::WorkAddress),
                column("Work City", &C::WorkCity),
                column("Work Region", &C::WorkRegion),
                column("Work State", &C::WorkState),
                column("Work Postal Code", &C::WorkPostalCode),
                column("Work Country", &C::WorkCountry),
                column("Work Phone", &C::WorkPhone),
                column("Work Extension", &C::WorkExtension),
                column("Work Email", &C::WorkEmail),
                column("Work Fax", &C::WorkFax),
                column("Work URL", &C::WorkURL),
                column("Last Meeting Date", &C::LastmeetingDate, lastMeeting),
                column("Referred By", &C::ReferredBy),
                column("Notes", &C::Notes),
                column("Anniversary", &C::Anniversary, anniversary),
                column("Custom Field 1", &C::CustomField1),
                column("Custom Field 2", &C::CustomField2),
                column("Date Last Update", &C::DateLastUpdate, lastUpdateShowingZero),
            }};
}

ExportKind notes()
{
    return {FT_Notes,
            "Notes",
            "Note",
            false,
            false,
            {
                category(),
                column("Title", &CNote::Title),
                column("Text", &CNote::Text),
                column("Date Last Update", &CNote::DateLastUpdate, lastUpdateShowingZero),
            }};
}

ExportKind events()
{
    const ExportColumn contact{"Contact", [](const ItemRecord& item, NameLookups& names) -> ExportCell {
                                   return names.GetContactName(static_cast<const CEvent&>(item).ContactID());
                               }};
    return {FT_EVENTS,
            "Events",
            "Event",
            false,
            false,
            {
                column("Text", &CEvent::Text),
                column("Location", &CEvent::Location),
                contact,
                column("Start Date", &CEvent::StartDate),
                column("End Date", &CEvent::EndDate),
                column("Date Last Update", &CEvent::DateLastUpdate),
            }};
}

ExportKind tasks()
{
    const ExportColumn status{"Status", [](const ItemRecord& item, NameLookups& names) -> ExportCell {
                                  return names.GetStatusName(static_cast<const CTask&>(item).StatusID());
                              }};
    return {FT_TASKS,
            "Tasks",
            "Task",
            false,
            false,
            {
                category(),
                column("Name", &CTask::Name),
                column("Description", &CTask::Description),
                column("Assigned To", &CTask::AssignedTo),
                column("Start Date", &CTask::StartDate, everywhere(monthFirst)),
                column("Due Date", &CTask::DueDate, everywhere(monthFirst)),
                column("Priority", &CTask::Priority),
                status,
                column("Completed", &CTask::Completed),
                column("Date Completed", &CTask::DateCompleted),
                column("Date Last Update", &CTask::DateLastUpdate, lastUpdateShowingZero),
            }};
}

ExportKind alarms()
{
    return {FT_ALARMS,
            "Alarms",
            "Alarm",
            false,
            false,
            {
                category(),
                column("Text", &CAlarm::Text),
                column("Start Date", &CAlarm::StartDate),
                column("Reminder", &CAlarm::Reminder),
                column("Date Last Update", &CAlarm::DateLastUpdate),
            }};
}

QString withoutBlanks(QString text)
{
    return text.remove(' ');
}

QChar dateSeparator()
{
    for (const QChar character : QLocale().dateFormat(QLocale::ShortFormat))
        if (!character.isLetter() && character != '\'')
            return character;
    return '/';
}

QString formatted(Date date, DateColumnForm form)
{
    if (date.isZero() && !form.zeroWritten)
        return {};
    switch (form.form) {
    case DateForm::ShortDate:
        return formatDate(date, DateFormat::ShortDate);
    case DateForm::MonthFirst:
        return monthFirstDate(date);
    case DateForm::GeneralDate:
        break;
    }
    return formatDate(date, DateFormat::General);
}

} // namespace

const ExportKind& exportKind(FolderType type)
{
    static const ExportKind kinds[] = {contacts(), notes(), events(), tasks(), alarms()};
    for (const ExportKind& kind : kinds)
        if (kind.type == type)
            return kind;
    throw Error(errorNumber::invalidArgument, QString("Folders of type %1 hold no items to export").arg(type));
}

QString columnHeader(const ExportKind& kind, const ExportColumn& column, ExportStyle style)
{
    switch (style) {
    case ExportStyle::Text:
    case ExportStyle::Csv:
        return kind.textCaptionsKeepBlanks ? column.caption : withoutBlanks(column.caption);
    case ExportStyle::Html:
        return column.caption;
    case ExportStyle::Xml:
        break;
    }
    return withoutBlanks(column.caption);
}

ExportValue formatCell(const ExportCell& cell, const ExportColumn& column, ExportStyle style)
{
    if (const int* number = std::get_if<int>(&cell))
        return {QString::number(*number), true};
    if (const Date* date = std::get_if<Date>(&cell))
        return {formatted(*date, column.dateForms[size_t(style)])};
    return {std::get<QString>(cell)};
}

QString monthFirstDate(Date date)
{
    const QChar separator = dateSeparator();
    return QString("%1%2%3%2%4")
        .arg(date.month(), 2, 10, QChar('0'))
        .arg(separator)
        .arg(date.day(), 2, 10, QChar('0'))
        .arg(date.year(), 4, 10, QChar('0'));
}

#include "ZuduIO/import/FieldMapImport.h"

#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CTask.h"
#include "ZuduComponents/session/CSession.h"
#include "ZuduIO/import/ImportRun.h"
#include "platform/base/DateFormat.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

#include <QRegularExpression>
#include <QSet>

namespace {

enum class Conversion { Text, Date, Number, Category, Status };

template <typename Item>
struct Destination {
    using Setter =
        std::variant<void (Item::*)(const QString&), void (Item::*)(const Date&), void (Item::*)(const int&)>;

    const char* name;
    Conversion conversion;
    Setter set;
};

template <typename Item>
struct ImportKind {
    const char* noun;
    std::shared_ptr<Item> (CSession::*create)();
    /// Contacts pass over what fails, and so do not stop.
    bool passesOverFailures;
    std::vector<Destination<Item>> destinations;
    /// What follows from the destinations that a row has set.
    void (*complete)(Item&, const QSet<QString>& set) = nullptr;
    /// Source fields whose dates are written month first, as our own export names them.
    QStringList monthFirstFields = {};
};

QString textOf(const JetValue& value)
{
    return std::visit(
        [](const auto& v) -> QString {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, QString>)
                return v;
            else if constexpr (std::is_same_v<V, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_same_v<V, int>)
                return QString::number(v);
            else if constexpr (std::is_same_v<V, double>)
                return formatDecimal(v);
            else if constexpr (std::is_same_v<V, Date>)
                return formatDate(v);
            else if constexpr (std::is_same_v<V, QByteArray>)
                return decodeText(v);
            else
                return QString();
        },
        value);
}

bool isNullOrEmpty(const JetValue& value)
{
    const QString* text = std::get_if<QString>(&value);
    return isNull(value) || (text && text->isEmpty());
}

/// Nothing for an empty text, which leaves the property as it is.
std::optional<Date> dateOf(const JetValue& value)
{
    if (const Date* date = std::get_if<Date>(&value))
        return *date;
    const QString text = textOf(value);
    if (text.isEmpty())
        return std::nullopt;
    if (const std::optional<Date> date = parseDate(text))
        return date;
    throw Error(errorNumber::typeMismatch, QString("\"%1\" is not a date").arg(text));
}

/// "03/04/2024" as 4 March 2024, whatever the locale, as our export writes the dates of tasks; other texts as any date.
std::optional<Date> monthFirstDateOf(const JetValue& value)
{
    static const QRegularExpression monthFirst(R"(^ *([0-9]{2})([^0-9])([0-9]{2})\2([0-9]{4}) *$)");
    if (const QString* text = std::get_if<QString>(&value))
        if (const QRegularExpressionMatch match = monthFirst.match(*text); match.hasMatch()) {
            const QDate day(match.captured(4).toInt(), match.captured(1).toInt(), match.captured(3).toInt());
            if (day.isValid())
                return Date(day, QTime(0, 0));
        }
    return dateOf(value);
}

std::optional<int> numberOf(const JetValue& value)
{
    if (const int* number = std::get_if<int>(&value))
        return *number;
    if (const double* number = std::get_if<double>(&value))
        return roundToInt(*number);
    const QString text = textOf(value);
    if (text.isEmpty())
        return std::nullopt;
    if (const std::optional<int> number = parseInteger(text))
        return number;
    throw Error(errorNumber::typeMismatch, QString("\"%1\" is not a number").arg(text));
}

/// False when the value leaves the property as it is: an empty text in a date or number field.
template <typename Item>
bool apply(Item& item, const Destination<Item>& destination, const JetValue& value, bool monthFirst, IDLookups& ids)
{
    const auto setText = [&](const QString& text) {
        (item.*std::get<void (Item::*)(const QString&)>(destination.set))(text);
    };
    const auto setDate = [&](Date date) { (item.*std::get<void (Item::*)(const Date&)>(destination.set))(date); };
    const auto setNumber = [&](int number) { (item.*std::get<void (Item::*)(const int&)>(destination.set))(number); };
    switch (destination.conversion) {
    case Conversion::Text:
        setText(textOf(value));
        return true;
    case Conversion::Date: {
        const std::optional<Date> date = monthFirst ? monthFirstDateOf(value) : dateOf(value);
        if (date)
            setDate(*date);
        return date.has_value();
    }
    case Conversion::Number: {
        const std::optional<int> number = numberOf(value);
        if (number)
            setNumber(*number);
        return number.has_value();
    }
    case Conversion::Category:
        setNumber(ids.GetCategoryID(textOf(value)));
        return true;
    case Conversion::Status:
        setNumber(ids.GetStatusID(textOf(value)));
        return true;
    }
    return false;
}

/// What one field of the source feeds.
template <typename Item>
struct Feed {
    std::vector<const Destination<Item>*> destinations;
    bool monthFirst = false;
};

/// One feed for each field of the source.
template <typename Item>
std::vector<Feed<Item>> feedsOf(const SourceTable& source, const FieldMap& map, const ImportKind<Item>& kind)
{
    std::vector<Feed<Item>> feeds(source.columns.size());
    for (size_t column = 0; column < source.columns.size(); ++column) {
        const QString& name = source.columns[column].name;
        feeds[column].monthFirst = kind.monthFirstFields.contains(name);
        for (const FieldPair& pair : map)
            if (pair.source == name)
                for (const Destination<Item>& destination : kind.destinations)
                    if (pair.destination == destination.name)
                        feeds[column].destinations.push_back(&destination);
    }
    return feeds;
}

/// Whether a field that feeds a destination holds a value.
template <typename Item>
bool feedsAValue(const JetRow& row, const std::vector<Feed<Item>>& feeds)
{
    for (size_t column = 0; column < row.size(); ++column)
        if (!feeds[column].destinations.empty() && !isNullOrEmpty(row[column]))
            return true;
    return false;
}

/// Null for a failure that the kind passes over, which is counted.
template <typename Item>
std::shared_ptr<Item> createItem(ImportRun& run, const ImportKind<Item>& kind)
{
    const std::shared_ptr<Item> item = (run.session().*kind.create)();
    if (!item) {
        if (!kind.passesOverFailures)
            throw run.session().lastError();
        run.countFailure(kind.noun);
    }
    return item;
}

/// Like apply, but a value that does not convert is passed over, leaving the property as it is, where the kind does so.
template <typename Item>
bool applyOrPassOver(Item& item, const Destination<Item>& destination, const JetValue& value, bool monthFirst,
                     IDLookups& ids, const ImportKind<Item>& kind)
{
    try {
        return apply(item, destination, value, monthFirst, ids);
    } catch (const Error&) {
        if (!kind.passesOverFailures)
            throw;
    }
    return false;
}

template <typename Item>
void fill(Item& item, const JetRow& row, const std::vector<Feed<Item>>& feeds, IDLookups& ids,
          const ImportKind<Item>& kind)
{
    // Only what completes an item needs to know which destinations were set.
    QSet<QString> set;
    for (size_t column = 0; column < row.size(); ++column) {
        if (isNull(row[column]))
            continue;
        for (const Destination<Item>* destination : feeds[column].destinations)
            if (applyOrPassOver(item, *destination, row[column], feeds[column].monthFirst, ids, kind) && kind.complete)
                set.insert(destination->name);
    }
    if (kind.complete)
        kind.complete(item, set);
}

template <typename Item>
void importAll(ImportRun& run, const SourceTable& source, const FieldMap& map, IDLookups& ids,
               const ImportKind<Item>& kind)
{
    const std::vector<Feed<Item>> feeds = feedsOf(source, map, kind);
    run.expectItems(qsizetype(source.rows.size()));
    for (const JetRow& row : source.rows) {
        run.nextItem();
        if (!feedsAValue(row, feeds))
            continue;
        const std::shared_ptr<Item> item = createItem(run, kind);
        if (!item)
            continue;
        fill(*item, row, feeds, ids, kind);
        if (!item->IsEmpty())
            run.save(*item, kind.noun);
    }
}

const ImportKind<CContact> contacts{"contact",
                                    &CSession::CreateContact,
                                    true,
                                    {
                                        {"Last Name", Conversion::Text, &CContact::SetLastName},
                                        {"First Name", Conversion::Text, &CContact::SetFirstName},
                                        {"MI", Conversion::Text, &CContact::SetMI},
                                        {"Suffix", Conversion::Text, &CContact::SetSuffix},
                                        {"Dear", Conversion::Text, &CContact::SetDear},
                                        {"Birth Date", Conversion::Date, &CContact::SetBirthDate},
                                        {"Address", Conversion::Text, &CContact::SetAddress},
                                        {"City", Conversion::Text, &CContact::SetCity},
                                        {"Region", Conversion::Text, &CContact::SetRegion},
                                        {"Postal Code", Conversion::Text, &CContact::SetPostalCode},
                                        {"Country", Conversion::Text, &CContact::SetCountry},
                                        {"State", Conversion::Text, &CContact::SetState},
                                        {"Phone", Conversion::Text, &CContact::SetPhone},
                                        {"Mobile Phone", Conversion::Text, &CContact::SetMobilePhone},
                                        {"Email", Conversion::Text, &CContact::SetEmail},
                                        {"URL", Conversion::Text, &CContact::SetURL},
                                        {"Company", Conversion::Text, &CContact::SetCompany},
                                        {"Work Department", Conversion::Text, &CContact::SetWorkDepartment},
                                        {"Work Office", Conversion::Text, &CContact::SetWorkOffice},
                                        {"Job Title", Conversion::Text, &CContact::SetJobTitle},
                                        {"Profession", Conversion::Text, &CContact::SetProfession},
                                        {"Assistant Name", Conversion::Text, &CContact::SetAssistantName},
                                        {"Work Address", Conversion::Text, &CContact::SetWorkAddress},
                                        {"Work City", Conversion::Text, &CContact::SetWorkCity},
                                        {"Work Region", Conversion::Text, &CContact::SetWorkRegion},
                                        {"Work State", Conversion::Text, &CContact::SetWorkState},
                                        {"Work Postal Code", Conversion::Text, &CContact::SetWorkPostalCode},
                                        {"Work Country", Conversion::Text, &CContact::SetWorkCountry},
                                        {"Work Phone", Conversion::Text, &CContact::SetWorkPhone},
                                        {"Work Extension", Conversion::Text, &CContact::SetWorkExtension},
                                        {"Work Email", Conversion::Text, &CContact::SetWorkEmail},
                                        {"Work Fax", Conversion::Text, &CContact::SetWorkFax},
                                        {"Work URL", Conversion::Text, &CContact::SetWorkURL},
                                        {"Last Meeting Date", Conversion::Date, &CContact::SetLastmeetingDate},
                                        {"Referred By", Conversion::Text, &CContact::SetReferredBy},
                                        {"Notes", Conversion::Text, &CContact::SetNotes},
                                        {"Anniversary", Conversion::Date, &CContact::SetAnniversary},
                                        {"Custom Field 1", Conversion::Text, &CContact::SetCustomField1},
                                        {"Custom Field 2", Conversion::Text, &CContact::SetCustomField2},
                                        {"Date Last Update", Conversion::Date, &CContact::SetDateLastUpdate},
                                    }};

const ImportKind<CTask> tasks{"task",
                              &CSession::CreateTask,
                              false,
                              {
                                  {"Name", Conversion::Text, &CTask::SetName},
                                  {"Description", Conversion::Text, &CTask::SetDescription},
                                  {"Assigned To", Conversion::Text, &CTask::SetAssignedTo},
                                  {"Completed", Conversion::Number, &CTask::SetCompleted},
                                  {"Status", Conversion::Status, &CTask::SetStatusID},
                                  {"Priority", Conversion::Text, &CTask::SetPriority},
                                  {"Category", Conversion::Category, &CTask::SetCategoryID},
                                  {"Start Date", Conversion::Date, &CTask::SetStartDate},
                                  {"Due Date", Conversion::Date, &CTask::SetDueDate},
                                  {"Date Completed", Conversion::Date, &CTask::SetDateCompleted},
                                  {"Date Last Update", Conversion::Date, &CTask::SetDateLastUpdate},
                                  {"Custom Field 1", Conversion::Text, &CTask::SetCustomField1},
                                  {"Custom Field 2", Conversion::Text, &CTask::SetCustomField2},
                              },
                              nullptr,
                              {"StartDate", "DueDate"}};

const ImportKind<CNote> notes{"note",
                              &CSession::CreateNote,
                              false,
                              {
                                  {"Text", Conversion::Text, &CNote::SetText},
                                  {"Title", Conversion::Text, &CNote::SetTitle},
                                  {"Category", Conversion::Category, &CNote::SetCategoryID},
                                  {"Date Last Update", Conversion::Date, &CNote::SetDateLastUpdate},
                              }};

void endAfterStart(CEvent& event, const QSet<QString>& set)
{
    if (!set.contains("Start Date") || set.contains("End Date"))
        return;
    const Date start = event.StartDate();
    event.SetEndDate(start.secondOfDay() == 0 ? start.addDays(1) : start);
}

const ImportKind<CEvent> events{"event",
                                &CSession::CreateEvent,
                                false,
                                {
                                    {"Text", Conversion::Text, &CEvent::SetText},
                                    {"Location", Conversion::Text, &CEvent::SetLocation},
                                    {"Reminder", Conversion::Number, &CEvent::SetReminder},
                                    {"Category", Conversion::Category, &CEvent::SetCategoryID},
                                    {"Start Date", Conversion::Date, &CEvent::SetStartDate},
                                    {"End Date", Conversion::Date, &CEvent::SetEndDate},
                                    {"Date Last Update", Conversion::Date, &CEvent::SetDateLastUpdate},
                                },
                                endAfterStart};

const ImportKind<CAlarm> alarms{"alarm",
                                &CSession::CreateAlarm,
                                false,
                                {
                                    {"Text", Conversion::Text, &CAlarm::SetText},
                                    {"Reminder", Conversion::Number, &CAlarm::SetReminder},
                                    {"Category", Conversion::Category, &CAlarm::SetCategoryID},
                                    {"Start Date", Conversion::Date, &CAlarm::SetStartDate},
                                    {"Date Last Update", Conversion::Date, &CAlarm::SetDateLastUpdate},
                                }};

} // namespace

void importRows(ImportRun& run, FolderType type, const SourceTable& source, const FieldMap& map, IDLookups& ids)
{
    switch (type) {
    case FT_CONTACTS:
        return importAll(run, source, map, ids, contacts);
    case FT_TASKS:
        return importAll(run, source, map, ids, tasks);
    case FT_Notes:
        return importAll(run, source, map, ids, notes);
    case FT_EVENTS:
        return importAll(run, source, map, ids, events);
    case FT_ALARMS:
        return importAll(run, source, map, ids, alarms);
    }
}

QString fieldMapImporterName(FolderType type)
{
    switch (type) {
    case FT_CONTACTS:
        return "ImportContactsFromRecordset";
    case FT_TASKS:
        return "ImportTasksFromRecordset";
    case FT_Notes:
        return "ImportNotesFromRecordset";
    case FT_EVENTS:
        return "ImportEventsFromRecordset";
    case FT_ALARMS:
        return "ImportAlarmsFromRecordset";
    }
    return {};
}

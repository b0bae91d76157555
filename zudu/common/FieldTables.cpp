#include "zudu/common/FieldTables.h"

#include "zudu/common/Settings.h"

#include <algorithm>
#include <utility>

namespace {

using Type = FindField::Type;

const FindField noteFields[] = {
    {"Title", "NOT_Title"},
    {"Text", "NOT_Text"},
    {"Category", "CAT_Name"},
};

const FindField taskFields[] = {
    {"Name", "TSK_Name"},
    {"Description", "TSK_Description"},
    {"Start date", "TSK_StartDate", Type::Date},
    {"Due date", "TSK_DueDate", Type::Date},
    {"Assigned to", "TSK_AssignedTo"},
    {"Completed", "TSK_Completed", Type::Number},
    {"Date completed", "TSK_DateCompleted", Type::Date},
    {"Category", "CAT_Name"},
    {"Priority", "TSK_Priority"},
    {"Custom field 1", "TSK_CustomField1"},
    {"Custom field 2", "TSK_CustomField2"},
};

/// The first row is the calendar's contact list's alone.
const FindField contactFields[] = {
    {"Full name", "CNT_FullName"},
    {"First name", "CNT_FirstName"},
    {"Last name", "CNT_LastName"},
    {"Middle name", "CNT_MI"},
    {"Suffix", "CNT_Suffix"},
    {"Dear", "CNT_Dear"},
    {"Address", "CNT_Address"},
    {"City", "CNT_City"},
    {"Postal code", "CNT_PostalCode"},
    {"Region", "CNT_Region"},
    {"Phone", "CNT_Phone"},
    {"Mobile phone", "CNT_MobilePhone"},
    {"Email", "CNT_Email"},
    {"URL", "CNT_URL"},
    {"Birth date", "CNT_BirthDate", Type::Date},
    {"Anniversary", "CNT_Anniversary", Type::Date},
    {"Company", "CNT_Company"},
    {"Work address", "CNT_WorkAddress"},
    {"Work city", "CNT_WorkCity"},
    {"Work postal code", "CNT_WorkPostalCode"},
    {"Work region", "CNT_WorkRegion"},
    {"Work phone", "CNT_WorkPhone"},
    {"Work extension", "CNT_WorkExtension"},
    {"Work fax", "CNT_WorkFax"},
    {"Work email", "CNT_WorkEmail"},
    {"Work URL", "CNT_WorkURL"},
    {"Work department", "CNT_WorkDepartment"},
    {"Work office", "CNT_Workoffice"},
    {"Job title", "CNT_JobTitle"},
    {"Profession", "CNT_Profession"},
    {"Assistant name", "CNT_AssistantName"},
    {"Last meeting date", "CNT_LastMeetingDate", Type::Date},
    {"Referred by", "CNT_ReferredBy"},
    {"Notes", "CNT_Notes"},
    {"Custom field 1", "CNT_CustomField1"},
    {"Custom field 2", "CNT_CustomField2"},
    {"Category", "CAT_Name"},
};

const FindField eventFields[] = {
    {"Text", "EVE_Text"},
    {"Location", "EVE_Location"},
    {"Start date", "EVE_StartDate", Type::Date},
    {"End date", "EVE_EndDate", Type::Date},
    {"Reminder", "EVE_Reminder", Type::Number},
    {"Category", "CAT_Name"},
};

const FindField alarmFields[] = {
    {"Text", "ALA_Text"},
    {"Start date", "ALA_StartDate", Type::Date},
    {"Reminder", "ALA_ReminderDate", Type::Date},
    {"Category", "CAT_Name"},
};

} // namespace

std::span<const FindField> findFields(ListType list)
{
    switch (list) {
    case ListType::Contacts:
        return std::span(contactFields).subspan(1);
    case ListType::Tasks:
        return taskFields;
    case ListType::Notes:
        return noteFields;
    case ListType::Events:
        return eventFields;
    case ListType::Alarms:
        return alarmFields;
    case ListType::CalendarContacts:
        return contactFields;
    }
    return {};
}

const FindField* findField(ListType list, QStringView column)
{
    const auto fields = findFields(list);
    const auto found =
        std::ranges::find_if(fields, [&](const FindField& field) { return column == QLatin1String(field.column); });
    return found == fields.end() ? nullptr : &*found;
}

bool holdsDayOnly(QStringView column)
{
    static const QStringView days[] = {u"TSK_StartDate", u"TSK_DueDate",     u"TSK_DateCompleted",
                                       u"CNT_BirthDate", u"CNT_Anniversary", u"CNT_LastMeetingDate"};
    return std::ranges::find(days, column) != std::end(days);
}

QString allFieldsCaption(ListType list)
{
    return list == ListType::Notes || list == ListType::Tasks ? "All Fields" : "All fields";
}

namespace {

/// The setting that holds the user's name for the field, or null when it is no custom field.
const setting::Text* customFieldName(const FindField& field)
{
    const std::pair<QLatin1String, const setting::Text&> customFields[] = {
        {QLatin1String("CNT_CustomField1"), setting::CustomField1},
        {QLatin1String("CNT_CustomField2"), setting::CustomField2},
        {QLatin1String("TSK_CustomField1"), setting::TasksCustomField1},
        {QLatin1String("TSK_CustomField2"), setting::TasksCustomField2},
    };
    for (const auto& [column, name] : customFields) {
        if (column == field.column)
            return &name;
    }
    return nullptr;
}

} // namespace

QString headerCaption(const FindField& field)
{
    const setting::Text* name = customFieldName(field);
    return name ? (*name)() : QString(field.caption);
}

QString searchCaption(const FindField& field)
{
    const setting::Text* name = customFieldName(field);
    return name ? name->valueOr(field.caption) : QString(field.caption);
}

#pragma once

// The fields that a user can search on, or show as a list column.

#include "ZuduComponents/session/FolderType.h"

#include <QString>

#include <span>

/// The lists whose columns the user chooses. The values are those in the settings keys, and equal FolderType's.
enum class ListType { Contacts = 1, Tasks = 2, Notes = 3, Events = 4, Alarms = 6, CalendarContacts = 7 };

inline constexpr ListType allListTypes[] = {ListType::Alarms, ListType::Contacts, ListType::Events,
                                            ListType::Notes,  ListType::Tasks,    ListType::CalendarContacts};

constexpr ListType listTypeOf(FolderType type)
{
    return static_cast<ListType>(type);
}

struct FindField {
    enum class Type { Number = 1, Date = 3, Text = 4 };

    const char* caption;
    /// A database column, or one of the computed CNT_FullName and ALA_ReminderDate. It is the key for Field2String.
    const char* column;
    Type type = Type::Text;
};

/// The fields of a list, without the "all fields" entry.
std::span<const FindField> findFields(ListType list);

/// The field of exactly this column name, or null.
const FindField* findField(ListType list, QStringView column);

/// Whether the column holds a day alone: the editors show it in a box without a time of day.
bool holdsDayOnly(QStringView column);

/// The caption of the entry that follows the fields in the find dialogs.
QString allFieldsCaption(ListType list);

/// The field's caption, or the name that the user gave to a custom field.
QString headerCaption(const FindField& field);
/// The same for the search, which calls a custom field that the user never named by its own caption.
QString searchCaption(const FindField& field);

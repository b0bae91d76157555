#include "zudu/common/ListLayouts.h"

#include "platform/base/Numbers.h"
#include "zudu/common/Settings.h"

namespace {

constexpr int widestColumn = 10000;

const char* defaultLayout(ListType list)
{
    switch (list) {
    case ListType::Contacts:
        return ";CNT_FirstName;CNT_LastName;CNT_Address;CNT_City;CNT_Phone;CNT_MobilePhone;CNT_Company;CNT_WorkPhone;";
    case ListType::Tasks:
        return ";TSK_Name;TSK_StartDate;TSK_DueDate;TSK_Completed;TSK_DateCompleted;TSK_Priority;";
    case ListType::Notes:
        return ";NOT_Title;NOT_Text;CAT_Name;";
    case ListType::Events:
        return ";EVE_Text;EVE_StartDate;EVE_EndDate;CAT_Name;";
    case ListType::Alarms:
        return ";ALA_Text;ALA_StartDate;CAT_Name;";
    case ListType::CalendarContacts:
        return ";CNT_FullName;CNT_Company;";
    }
    return "";
}

/// An entry is a text that ends at a semicolon.
QStringList entriesOf(const QString& layout)
{
    QStringList entries = layout.split(';');
    entries.removeLast();
    return entries;
}

QList<const FindField*> columnsOf(ListType list, const QString& layout)
{
    QList<const FindField*> columns;
    for (const QString& entry : entriesOf(layout)) {
        if (const FindField* field = findField(list, entry); field && !columns.contains(field))
            columns.append(field);
    }
    return columns;
}

} // namespace

QList<const FindField*> listColumns(ListType list)
{
    const auto columns = columnsOf(list, setting::Fields4Lists[int(list)]());
    return columns.isEmpty() ? columnsOf(list, defaultLayout(list)) : columns;
}

void storeListColumns(ListType list, const QList<const FindField*>& columns)
{
    QString layout = ";";
    for (const FindField* field : columns)
        layout += QString(field->column) + ';';
    setting::Fields4Lists[int(list)].set(layout);
}

QList<int> listColumnWidths(ListType list)
{
    QList<int> widths;
    for (const QString& entry : entriesOf(setting::Fields4ListsWidth[int(list)]()).mid(1)) {
        const int width = parseInteger(entry).value_or(0) / twipsPerPixel;
        widths.append(width > 0 && width <= widestColumn ? width : 0);
    }
    return widths;
}

void storeListColumnWidths(ListType list, const QList<int>& widths)
{
    QString layout = ";";
    for (const int width : widths)
        layout += QString::number(width * twipsPerPixel) + ';';
    setting::Fields4ListsWidth[int(list)].set(layout);
}

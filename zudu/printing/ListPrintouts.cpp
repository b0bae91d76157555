#include "zudu/printing/ListPrintouts.h"

#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CTask.h"
#include "platform/base/DateFormat.h"
#include "zudu/common/Settings.h"
#include "zudu/printing/Printout.h"
#include "zudu/printing/clsPrintDocument.h"
#include "zudu/printing/engine/Markup.h"

namespace {

TextStyle lineStyle(bool bold)
{
    TextStyle style = valuesStyle();
    style.fontSize -= 2;
    style.bold = bold;
    return style;
}

void addTitleLine(clsPrintDocument& document, const QString& title)
{
    if (!setting::PrintHeader())
        return;
    TextStyle style = namesStyle();
    style.bold = true;
    style.underline = true;
    document.AddText(escapeMarkup(title) + "\r\n\r\n", style);
}

/// The first column, then each further one at its stop in inches.
QString columns(const QString& first, std::initializer_list<std::pair<double, QString>> further)
{
    QString line = escapeMarkup(first);
    for (const auto& [stop, text] : further)
        line += atColumn(stop, escapeMarkup(text));
    return line;
}

QString dateText(Date date)
{
    return formatDate(date);
}

QString dateOrNothing(Date date)
{
    return date.isZero() ? QString() : formatDate(date);
}

const char* headsOf(FolderType type)
{
    switch (type) {
    case FT_ALARMS:
        return "Text<LINDENT=4>Start Date</LINDENT>";
    case FT_CONTACTS:
        return "Name<LINDENT=1>Address</LINDENT><LINDENT=3>City</LINDENT><LINDENT=4>Phone</LINDENT>"
               "<LINDENT=5>Email</LINDENT>";
    case FT_EVENTS:
        return "Text<LINDENT=3>Start Date</LINDENT><LINDENT=5>End Date</LINDENT>";
    case FT_Notes:
        return "Title<LINDENT=3>Text</LINDENT>";
    case FT_TASKS:
        return "Text<LINDENT=3>Start Date</LINDENT><LINDENT=5>Date Completed</LINDENT>";
    }
    return "";
}

void addContactLines(clsPrintDocument& document, const CContact& contact)
{
    const TextStyle style = lineStyle(false);
    document.AddText(
        columns(contact.FullName(),
                {{1, contact.Address()}, {3, contact.City()}, {4, contact.Phone()}, {5, contact.Email()}}) +
            "\r\n",
        style);
    document.AddText(
        columns(
            {},
            {{1, contact.WorkAddress()}, {3, contact.WorkCity()}, {4, contact.WorkPhone()}, {5, contact.WorkEmail()}}) +
            "\r\n",
        style);
}

QString itemLine(FolderType type, const ItemRecord& item)
{
    switch (type) {
    case FT_ALARMS: {
        const auto& alarm = static_cast<const CAlarm&>(item);
        return columns(alarm.Text(), {{4, dateText(alarm.StartDate())}});
    }
    case FT_EVENTS: {
        const auto& event = static_cast<const CEvent&>(item);
        return columns(event.Text(), {{3, dateText(event.StartDate())}, {5, dateText(event.EndDate())}});
    }
    case FT_Notes: {
        const auto& note = static_cast<const CNote&>(item);
        return columns(note.Title(), {{3, note.Text()}});
    }
    case FT_TASKS: {
        const auto& task = static_cast<const CTask&>(item);
        return columns(task.Name(), {{3, dateOrNothing(task.StartDate())}, {5, dateOrNothing(task.DateCompleted())}});
    }
    case FT_CONTACTS:
        break;
    }
    return {};
}

void finish(clsPrintDocument& document)
{
    if (setting::PrintFooter())
        setPrintoutFooter(document);
}

} // namespace

void buildItemsList(clsPrintDocument& document, FolderType type, const Items& items)
{
    const QString kind = itemKind(type).plural;
    document.setTitle(kind + " List");
    applyPrintMargins(document);
    addTitleLine(document, kind + " List");
    document.AddText(QString(headsOf(type)) + "\r\n\r\n", lineStyle(true));
    const TextStyle style = lineStyle(false);
    for (const ItemPtr& item : items) {
        if (type == FT_CONTACTS)
            addContactLines(document, static_cast<const CContact&>(*item));
        else
            document.AddText(itemLine(type, *item) + "\r\n", style);
    }
    finish(document);
}

void buildContactList(clsPrintDocument& document, const Items& contacts)
{
    document.setTitle("Contact List");
    applyPrintMargins(document);
    addTitleLine(document, "Contact List");
    for (const ItemPtr& contact : contacts)
        addContactLines(document, static_cast<const CContact&>(*contact));
    finish(document);
}

QString itemsListCriteria(FolderType type, int folderID, bool gathersAll)
{
    const QString id = QString::number(folderID);
    switch (type) {
    case FT_ALARMS:
        return "ALA_FolderID=" + id + " ORDER BY ALA_TEXT";
    case FT_CONTACTS:
        return "CNT_FolderID=" + id + " ORDER BY CNT_LastName, CNT_Firstname, CNT_MI";
    case FT_EVENTS:
        return (gathersAll ? "1=1" : "EVE_FolderID=" + id) + " ORDER BY EVE_StartDate";
    case FT_Notes:
        return "NOT_FolderID=" + id + " ORDER BY NOT_ID";
    case FT_TASKS:
        return (gathersAll ? "1=1" : "TSK_FolderID=" + id) + " ORDER BY TSK_StartDate";
    }
    return "1=0";
}

#include "zudu/calendar/HtmlExport.h"

#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/base/DateFormat.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/database/Connection.h"
#include "zudu/calendar/CategoryColors.h"
#include "zudu/calendar/DayExpansion.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Prompts.h"

#include <QIODevice>

#include <algorithm>

namespace {

/// Keeps the memory bounded, however long the interval is.
constexpr int daysPerLoad = 366;

QStringList entryLines(const CalendarEntry& entry, const QString& text, const CategoryColors& colors)
{
    if (!colors.contains(entry.categoryID))
        return {escapeHtml(text), "<BR>"};
    return {"<FONT COLOR=" + colors[entry.categoryID].text.name().toUpper() + ">", escapeHtml(text), "</FONT>", "<BR>"};
}

QStringList rowLines(const QString& caption, const QStringList& entries)
{
    if (entries.isEmpty())
        return {};
    return QStringList{"<TR><TD WIDTH='25%'>" + caption + "</TD>", "<TD>"} << entries << "</TD></TR>";
}

QStringList dayLines(const DayEntries& entries, const CategoryColors& colors)
{
    QStringList wholeDay;
    for (const CalendarEntry& entry : entries.wholeDay)
        wholeDay << entryLines(entry, entry.text, colors);
    QStringList timed;
    for (const CalendarEntry& entry : sortedByStart(entries.timed))
        timed << entryLines(entry, fromToText(entry, entries.day), colors);

    QStringList lines{"<TABLE WIDTH='100%' BORDER=1 COLLPADDING=0 COLLSPACING=0>"
                      "<TR><TD COLSPAN=2 ALIGN='CENTER' BGCOLOR='BLACK'><B><FONT COLOR='WHITE'>" +
                      escapeHtml(formatDate(entries.day, DateFormat::MediumDate)) + "<FONT><B></TD></TR>"};
    if (entries.isEmpty())
        lines << "<TR><TD COLSPAN=2>No events for this day</TD></TR>";
    return lines << rowLines("All day event", wholeDay) << rowLines("Less than one day events", timed)
                 << "</TABLE><BR>";
}

} // namespace

void exportCalendarAsHtml(const QString& path, CSession& session, int folderID, Date first, Date last)
{
    const CategoryColors colors = loadCategoryColors(session);
    const QString title = escapeHtml("Calendar from " + formatDate(first, DateFormat::ShortDate) + " to " +
                                     formatDate(last, DateFormat::ShortDate));
    replaceFile(
        path,
        [&](QIODevice& file) {
            const auto write = [&](const QStringList& lines) { file.write((lines.join("\r\n") + "\r\n").toUtf8()); };
            write({"<HTML>", "<HEAD>", "<TITLE>", title, "</TITLE>", "</HEAD>", "<BODY>", "<H2> " + title + "</H2>"});
            for (Date from = first; from <= last; from = from.addDays(daysPerLoad)) {
                const Date to = std::min(from.addDays(daysPerLoad - 1), last);
                for (const DayEntries& entries : loadDays(session, folderID, from, to))
                    write(dayLines(entries, colors));
            }
            write({"</BODY>", "</HTML>"});
        },
        session.database().copyMode());
}

void mnuCalendarExport(QWidget* parent, int folderID, DateInterval shown)
{
    guarded(parent, "mnuCalendarExport_Click", [&] {
        const auto folder = gobjSession->GetFolder(folderID);
        if (!folder || folder->ItemsType() != FT_EVENTS)
            return;
        const auto interval = selectInterval(parent, shown);
        if (!interval)
            return;
        const auto path =
            prompt::saveFile(parent, {.title = "Save As", .filter = "HTML Files (*.htm *.html);;All Files (*)"});
        if (!path || path->trimmed().isEmpty())
            return;
        exportCalendarAsHtml(*path, *gobjSession, folderID, interval->start, interval->end);
    });
}

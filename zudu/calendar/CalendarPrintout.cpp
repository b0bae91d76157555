#include "zudu/calendar/CalendarPrintout.h"

#include "platform/base/DateFormat.h"
#include "zudu/printing/Printout.h"
#include "zudu/printing/clsPrintDocument.h"
#include "zudu/printing/engine/Markup.h"

namespace {

TextStyle bodyStyle(double smaller, bool bold)
{
    TextStyle style = namesStyle();
    style.fontSize -= smaller;
    style.bold = bold;
    return style;
}

QString entryBlock(const QString& line)
{
    return "<LINDENT=2>" + line + "\r\n</LINDENT>\r\n";
}

/// "09:00 - 23:59 Party": an end past the day shows the day's last minute.
QString timedLine(const CalendarEntry& entry, Date day)
{
    return startTimeText(entry, day) + " - " + endTimeText(entry, day) + " " + escapeMarkup(entry.text);
}

void addDay(clsPrintDocument& document, const DayEntries& entries)
{
    document.AddText("\r\n<LINDENT=1>" + formatDate(entries.day, DateFormat::LongDate) + "</LINDENT>\r\n",
                     bodyStyle(1, true));
    if (entries.isEmpty())
        document.AddText("<LINDENT=2>No events</LINDENT>\r\n\r\n", bodyStyle(2, false));
    const TextStyle style = bodyStyle(3, false);
    for (const CalendarEntry& entry : entries.wholeDay)
        document.AddText(entryBlock(escapeMarkup(entry.text) + " (Multi-Day Event)"), style);
    for (const CalendarEntry& entry : sortedByStart(entries.timed))
        document.AddText(entryBlock(timedLine(entry, entries.day)), style);
}

} // namespace

void buildCalendarPrintout(clsPrintDocument& document, DateInterval interval, const std::vector<DayEntries>& days)
{
    document.setTitle("Calendar");
    document.SetScaleMode(ScaleUnit::Centimetres);
    document.SetMarginBottom(2);
    document.SetMarginTop(1);
    document.SetMarginLeft(1);
    document.SetMarginRight(1);
    document.AddText("Calendar from " + formatDate(interval.start, DateFormat::ShortDate) + " to " +
                         formatDate(interval.end, DateFormat::ShortDate) + "\r\n",
                     bodyStyle(0, true));
    for (const DayEntries& day : days)
        addDay(document, day);
    setPrintoutFooter(document);
}

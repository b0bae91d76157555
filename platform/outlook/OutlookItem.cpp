#include "platform/outlook/OutlookItem.h"

#include "platform/base/Clock.h"
#include "platform/outlook/OutlookFile.h"
#include "platform/outlook/TextProperties.h"

#include <algorithm>

namespace {

/// iCalendar has no word for a task that waits or is deferred, so a line of our own says which it is.
const QByteArray statusDetailLine = "X-KESTROVA-STATUS";

struct StatusSpelling {
    OutlookTaskStatus status;
    const char* standard;
    const char* detail = nullptr;
};

constexpr StatusSpelling statusSpellings[] = {
    {OutlookTaskStatus::Waiting, "NEEDS-ACTION", "WAITING"},
    {OutlookTaskStatus::Deferred, "NEEDS-ACTION", "DEFERRED"},
    {OutlookTaskStatus::NotStarted, "NEEDS-ACTION"},
    {OutlookTaskStatus::InProgress, "IN-PROCESS"},
    {OutlookTaskStatus::Complete, "COMPLETED"},
    {OutlookTaskStatus::Cancelled, "CANCELLED"},
};

/// Only vCard 4.0 has a standard line for it.
const char* anniversaryLine(const ContentBlock& card)
{
    for (const char* name : {"ANNIVERSARY", "X-ANNIVERSARY", "X-MS-ANNIVERSARY", "X-EVOLUTION-ANNIVERSARY"}) {
        if (card.find(name))
            return name;
    }
    return card.value("VERSION") == "4.0" ? "ANNIVERSARY" : "X-ANNIVERSARY";
}

QByteArray spellCardDay(const ContentBlock& card, Date date)
{
    return card.value("VERSION") == "3.0" ? spellDay(date).insert(6, '-').insert(4, '-') : spellDay(date);
}

bool isAlarm(const ContentBlock& block)
{
    return block.name == "VALARM";
}

} // namespace

QString OutlookItem::get(OutlookText property) const
{
    return readText(*mBlock, property);
}

void OutlookItem::set(OutlookText property, const QString& text)
{
    if (writeText(*mBlock, property, text))
        markChanged();
}

Date OutlookItem::get(OutlookDate property) const
{
    switch (property) {
    case OutlookDate::LastModificationTime:
        return time(mBlock->name == "VCARD" ? "REV" : mBlock->find("LAST-MODIFIED") ? "LAST-MODIFIED" : "DTSTAMP");
    case OutlookDate::Birthday:
        return readDay(mBlock->value("BDAY"));
    case OutlookDate::Anniversary:
        return readDay(mBlock->value(anniversaryLine(*mBlock)));
    case OutlookDate::Start:
    case OutlookDate::StartDate:
        return time("DTSTART");
    case OutlookDate::End:
        if (const Date stated = end("DTEND"); !stated.isZero())
            return stated;
        return time("DTSTART").addDays(mBlock->value("DTSTART") == spellDay(time("DTSTART")) ? 1 : 0);
    case OutlookDate::DueDate:
        return end("DUE");
    case OutlookDate::DateCompleted:
        return time("COMPLETED");
    }
    return {};
}

void OutlookItem::set(OutlookDate property, Date date)
{
    if (date.isZero() || date == get(property))
        return;
    switch (property) {
    case OutlookDate::LastModificationTime:
        return; // saving sets it
    case OutlookDate::Birthday:
        mBlock->set("BDAY", spellCardDay(*mBlock, date));
        break;
    case OutlookDate::Anniversary:
        mBlock->set(anniversaryLine(*mBlock), spellCardDay(*mBlock, date));
        break;
    case OutlookDate::Start: // which keeps the length of the appointment
        setAppointmentTimes(date, date.addSeconds(get(OutlookDate::Start).secondsTo(get(OutlookDate::End))));
        break;
    case OutlookDate::End:
        if (date < get(OutlookDate::Start))
            return;
        setAppointmentTimes(get(OutlookDate::Start), date);
        break;
    case OutlookDate::StartDate:
        setTaskDates(date, get(OutlookDate::DueDate));
        break;
    case OutlookDate::DueDate:
        setTaskDates(get(OutlookDate::StartDate), date);
        break;
    case OutlookDate::DateCompleted:
        mBlock->set("COMPLETED", spellUtcTime(date));
        break;
    }
    markChanged();
}

Date OutlookItem::time(const char* lineName) const
{
    return mFile->times.read(mBlock->find(lineName));
}

/// An end has a line of its own, or is given as a duration.
Date OutlookItem::end(const char* lineName) const
{
    const std::optional<int> duration = readDuration(mBlock->value("DURATION"));
    const bool isCounted = !mBlock->find(lineName) && duration && !time("DTSTART").isZero();
    return isCounted ? time("DTSTART").addSeconds(*duration) : time(lineName);
}

// The standard wants a start and its end spelt alike, so they are always written together.

void OutlookItem::setAppointmentTimes(Date start, Date end)
{
    mBlock->remove("DURATION");
    mBlock->set("DTSTART", spellFloatingTime(start));
    if (end > start)
        mBlock->set("DTEND", spellFloatingTime(end));
    else
        mBlock->remove("DTEND");
}

void OutlookItem::setTaskDates(Date start, Date due)
{
    mBlock->remove("DURATION");
    const bool areDays = start.secondOfDay() == 0 && due.secondOfDay() == 0;
    for (const auto& [name, date] : {std::pair("DTSTART", start), std::pair("DUE", due)}) {
        if (!date.isZero())
            mBlock->set(name, areDays ? spellDay(date) : spellFloatingTime(date), areDays ? ";VALUE=DATE" : "");
    }
}

std::optional<int> OutlookItem::reminder() const
{
    const auto alarm = std::ranges::find_if(mBlock->children, isAlarm);
    const ContentLine* trigger = alarm == mBlock->children.end() ? nullptr : alarm->find("TRIGGER");
    if (!trigger)
        return std::nullopt;

    const Date start = get(OutlookDate::Start);
    Date rings = mFile->times.read(trigger);
    if (const std::optional<int> offset = readDuration(trigger->value()))
        rings = (trigger->parameter("RELATED").toUpper() == "END" ? get(OutlookDate::End) : start).addSeconds(*offset);
    else if (rings.isZero())
        return std::nullopt;
    return int(std::clamp<qint64>(rings.secondsTo(start) / 60, 0, std::numeric_limits<int>::max()));
}

void OutlookItem::setReminder(std::optional<int> minutes)
{
    if (minutes == reminder())
        return;
    markChanged();
    if (!minutes) {
        std::erase_if(mBlock->children, isAlarm);
        return;
    }
    auto alarm = std::ranges::find_if(mBlock->children, isAlarm);
    if (alarm == mBlock->children.end())
        alarm = mBlock->children.insert(alarm, {"VALARM", {{"ACTION", "DISPLAY"}, {"DESCRIPTION", "Reminder"}}});
    alarm->set("TRIGGER", "-PT" + QByteArray::number(*minutes) + 'M');
}

int OutlookItem::percentComplete() const
{
    const QByteArray stated = mBlock->value("PERCENT-COMPLETE");
    if (stated.isEmpty())
        return status() == OutlookTaskStatus::Complete ? 100 : 0;
    return std::clamp(stated.toInt(), 0, 100);
}

void OutlookItem::setPercentComplete(int percent)
{
    if (percent < 0 || percent > 100 || mBlock->value("PERCENT-COMPLETE") == QByteArray::number(percent))
        return;
    mBlock->set("PERCENT-COMPLETE", QByteArray::number(percent));
    markChanged();
}

/// Priorities run from 1, the highest, to 9; 0 is none.
OutlookImportance OutlookItem::importance() const
{
    const int priority = mBlock->value("PRIORITY").toInt();
    if (priority > 5)
        return OutlookImportance::Low;
    return priority > 0 && priority < 5 ? OutlookImportance::High : OutlookImportance::Normal;
}

void OutlookItem::setImportance(OutlookImportance importance)
{
    if (importance == this->importance())
        return;
    mBlock->set("PRIORITY", importance == OutlookImportance::High  ? "1"
                            : importance == OutlookImportance::Low ? "9"
                                                                   : "5");
    markChanged();
}

OutlookTaskStatus OutlookItem::status() const
{
    const QByteArray standard = mBlock->value("STATUS").toUpper();
    for (const StatusSpelling& spelling : statusSpellings) {
        if (standard == spelling.standard && (!spelling.detail || mBlock->value(statusDetailLine) == spelling.detail))
            return spelling.status;
    }
    return mBlock->find("COMPLETED") ? OutlookTaskStatus::Complete : OutlookTaskStatus::NotStarted;
}

void OutlookItem::setStatus(OutlookTaskStatus status)
{
    if (status == this->status() && mBlock->find("STATUS"))
        return;
    const StatusSpelling& spelling = *std::ranges::find(statusSpellings, status, &StatusSpelling::status);
    mBlock->set("STATUS", spelling.standard);
    mBlock->remove(statusDetailLine);
    if (spelling.detail)
        mBlock->set(statusDetailLine, spelling.detail);
    markChanged();
}

void OutlookItem::markChanged()
{
    mFile->changedItems.insert(mBlock);
}

void OutlookItem::prepareForSaving()
{
    const QByteArray now = spellUtcTime(Clock::now());
    if (mBlock->name == "VCARD") {
        completeCard(*mBlock);
        mBlock->set("REV", now);
    } else {
        mBlock->set("DTSTAMP", now);
        mBlock->set("LAST-MODIFIED", now);
    }
}

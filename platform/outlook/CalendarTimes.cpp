#include "platform/outlook/CalendarTimes.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <libical/ical.h>

#include <algorithm>
#include <memory>

namespace {

struct Moment {
    Date time;
    bool hasTimeOfDay = false;
    std::optional<int> secondsAheadOfUtc;
};

/// Takes the compact spelling as well as the one with dashes and colons that vCard 3.0 uses.
Moment readMoment(const QByteArray& value)
{
    static const QRegularExpression pattern(
        R"(^(\d{4})-?(\d\d)-?(\d\d)(?:T(\d\d):?(\d\d)(?::?(\d\d))?(?:[.,]\d+)?(Z|([+-]\d\d):?(\d\d)?)?)?$)",
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(value));
    const auto number = [&](int group) { return match.capturedView(group).toInt(); };
    if (!match.hasMatch() || !QDate::isValid(number(1), number(2), number(3)))
        return {};

    Moment moment{Date::of(number(1), number(2), number(3), number(4), number(5), number(6)), match.hasCaptured(4)};
    if (match.hasCaptured(7))
        moment.secondsAheadOfUtc = number(8) * 3600 + number(9) * (match.capturedView(8).startsWith('-') ? -60 : 60);
    return moment;
}

QDateTime asUtc(Date time)
{
    return {time.toQDate(), time.toQTime(), Qt::UTC};
}

Date toLocal(const QDateTime& moment)
{
    const QDateTime local = moment.toLocalTime();
    return Date(local.date(), local.time());
}

/// libical lists every change of a zone, century after century, so only the rules of real zones may reach it.
bool isPlausibleZone(const ContentBlock& zone)
{
    static const QRegularExpression yearly(
        R"(^(?=.*FREQ=YEARLY)((FREQ=YEARLY|INTERVAL=1|WKST=\w\w|UNTIL=\w+|COUNT=\d+|BYDAY=[+-]?\d?\w\w|)"
        R"(BYMONTHDAY=[-,\d]{1,30}|BY(MONTH|HOUR|MINUTE|SECOND)=\d\d?)(;|$))+$)");
    constexpr size_t maxRules = 200;
    return zone.children.size() <= maxRules && std::ranges::all_of(zone.children, [](const ContentBlock& rule) {
               return std::ranges::all_of(rule.lines, [](const ContentLine& line) {
                   return !line.is("RRULE") || yearly.match(QString::fromLatin1(line.value())).hasMatch();
               });
           });
}

QTimeZone systemZone(const QByteArray& id)
{
    static const QList<QByteArray> known = QTimeZone::availableTimeZoneIds();
    const QByteArray name = known.contains(id) ? id : QTimeZone::windowsIdToDefaultIanaId(id);
    return name.isEmpty() ? QTimeZone() : QTimeZone(name);
}

std::shared_ptr<icaltimezone> definedZone(const QByteArray& definition)
{
    icalcomponent* component = definition.isEmpty() ? nullptr : icalparser_parse_string(definition.constData());
    if (!component)
        return nullptr;
    std::shared_ptr<icaltimezone> zone(icaltimezone_new(), [](icaltimezone* owned) { icaltimezone_free(owned, 1); });
    if (icaltimezone_set_component(zone.get(), component))
        return zone;
    icalcomponent_free(component);
    return nullptr;
}

} // namespace

CalendarTimes::CalendarTimes(const ContentBlock& file)
{
    for (const ContentBlock& calendar : file.children) {
        for (const ContentBlock& block : calendar.children) {
            const ContentLine* id = block.name == "VTIMEZONE" ? block.find("TZID") : nullptr;
            if (id && isPlausibleZone(block))
                mDefinitions[id->text(LineSyntax::Standard).toUtf8()] = ContentBlock{.children = {block}}.toBytes();
        }
    }
}

Date CalendarTimes::read(const ContentLine* line) const
{
    const Moment moment = line ? readMoment(line->value()) : Moment();
    if (!moment.hasTimeOfDay)
        return moment.time;
    if (moment.secondsAheadOfUtc)
        return toLocal(asUtc(moment.time.addSeconds(-*moment.secondsAheadOfUtc)));
    const ToUtc& toUtc = zone(line->parameter("TZID"));
    const QDateTime utc = toUtc ? toUtc(moment.time) : QDateTime();
    return utc.isValid() ? toLocal(utc) : moment.time;
}

/// The system's rules come first: a file often carries only those of the year in which it was written.
const CalendarTimes::ToUtc& CalendarTimes::zone(const QByteArray& id) const
{
    if (mZones.contains(id) || id.isEmpty())
        return mZones[id];

    ToUtc& toUtc = mZones[id];
    if (const QTimeZone known = systemZone(id); known.isValid()) {
        toUtc = [known](Date time) { return QDateTime(time.toQDate(), time.toQTime(), known); };
    } else if (const auto defined = definedZone(mDefinitions.value(id))) {
        toUtc = [defined](Date time) {
            icaltimetype spelt = icaltime_from_string(spellFloatingTime(time).constData());
            return asUtc(time.addSeconds(-icaltimezone_get_utc_offset(defined.get(), &spelt, nullptr)));
        };
    }
    return toUtc;
}

Date readDay(const QByteArray& value)
{
    return readMoment(value).time.startOfDay();
}

std::optional<int> readDuration(const QByteArray& value)
{
    const icaldurationtype duration = icaldurationtype_from_string(value.constData());
    if (value.isEmpty() || icaldurationtype_is_bad_duration(duration))
        return std::nullopt;
    return icaldurationtype_as_int(duration);
}

QByteArray spellDay(Date date)
{
    return QByteArray::number(date.year() * 10'000 + date.month() * 100 + date.day()).rightJustified(8, '0');
}

QByteArray spellFloatingTime(Date date)
{
    const int time = date.hour() * 10'000 + date.minute() * 100 + date.second();
    return spellDay(date) + 'T' + QByteArray::number(time).rightJustified(6, '0');
}

QByteArray spellUtcTime(Date date)
{
    const QDateTime utc = QDateTime(date.toQDate(), date.toQTime()).toUTC();
    return spellFloatingTime(utc.isValid() ? Date(utc.date(), utc.time()) : date) + 'Z';
}

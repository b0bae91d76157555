#include "zudu/common/controls/TypedDates.h"

#include "platform/base/DateFormat.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

int fullYear(QStringView digits)
{
    const int year = digits.toInt();
    if (digits.size() > 2)
        return year;
    return year + (year < 30 ? 2000 : 1900);
}

/// Where day, month and year stand in the locale's short date.
struct PartOrder {
    int day;
    int month;
    int year;
};

PartOrder localeOrder()
{
    const QString pattern = datePattern(DateFormat::ShortDate);
    const qsizetype positions[] = {pattern.indexOf('d'), pattern.indexOf('M'), pattern.indexOf('y')};
    const auto rank = [&](qsizetype position) {
        return int(std::ranges::count_if(positions, [&](qsizetype other) { return other < position; }));
    };
    return {rank(positions[0]), rank(positions[1]), rank(positions[2])};
}

/// Hours with one or two digits, or hours and minutes run together.
std::pair<int, int> hoursAndMinutes(const QString& digits)
{
    if (digits.size() <= 2)
        return {digits.toInt(), 0};
    return {digits.left(digits.size() - 2).toInt(), digits.right(2).toInt()};
}

/// 0 for the morning, 12 for the afternoon, -1 for neither. Removes what it read from the end of `text`.
int takeHalfOfDay(QString& text)
{
    const QLocale locale;
    const std::pair<QString, int> designators[] = {{locale.amText(), 0}, {locale.pmText(), 12}, {"am", 0}, {"pm", 12},
                                                   {"a.m.", 0},          {"p.m.", 12},          {"a", 0},  {"p", 12}};
    for (const auto& [designator, half] : designators) {
        if (!designator.isEmpty() && text.endsWith(designator, Qt::CaseInsensitive)) {
            text.chop(designator.size());
            text = text.trimmed();
            return half;
        }
    }
    return -1;
}

} // namespace

std::optional<TypedDayParts> typedDayParts(QStringView text)
{
    static const QRegularExpression shape(R"(^\s*(\d{1,4})\s*([/.-])\s*(\d{1,4})\s*\2\s*(\d{1,4})\s*\.?\s*$)");
    const QRegularExpressionMatch match = shape.match(text.toString());
    if (!match.hasMatch())
        return {};
    const QString parts[] = {match.captured(1), match.captured(3), match.captured(4)};

    PartOrder order = localeOrder();
    if (parts[0].size() > 2)
        order = {2, 1, 0};
    if (parts[order.day].size() > 2 || parts[order.month].size() > 2 || parts[order.year].size() == 3)
        return {};
    const int year = fullYear(parts[order.year]);
    // The boxes reach back to the year 100.
    if (year < 100)
        return {};
    return TypedDayParts{year, parts[order.month].toInt(), parts[order.day].toInt()};
}

QDate parseTypedDay(QStringView text)
{
    const std::optional<TypedDayParts> parts = typedDayParts(text);
    return parts ? QDate(parts->year, parts->month, parts->day) : QDate();
}

QTime parseTypedTime(QStringView typed)
{
    QString text = typed.trimmed().toString();
    const int half = takeHalfOfDay(text);

    static const QRegularExpression separated(R"(^(\d{1,2})[:.](\d{2})(?:[:.](\d{2}))?$)");
    static const QRegularExpression runTogether(R"(^\d{1,4}$)");
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (const QRegularExpressionMatch match = separated.match(text); match.hasMatch()) {
        hour = match.captured(1).toInt();
        minute = match.captured(2).toInt();
        second = match.captured(3).toInt();
    } else if (runTogether.match(text).hasMatch()) {
        std::tie(hour, minute) = hoursAndMinutes(text);
    } else {
        return {};
    }

    if (half >= 0) {
        if (hour < 1 || hour > 12)
            return {};
        hour = hour % 12 + half;
    }
    return {hour, minute, second};
}

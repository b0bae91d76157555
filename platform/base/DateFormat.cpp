#include "platform/base/DateFormat.h"

#include "platform/base/Clock.h"
#include "platform/base/Text.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

/// The patterns that depend on the locale. Lists and exports format dates by the thousand, so they are kept.
struct LocalePatterns {
    explicit LocalePatterns(const QLocale& source)
        : locale(source), shortDate(source.dateFormat(QLocale::ShortFormat)),
          longTime(source.timeFormat(QLocale::ShortFormat))
    {
        // The C locale's own short date holds a month name.
        if (source.language() == QLocale::C)
            shortDate = "yyyy-MM-dd";
        shortDate.replace(QRegularExpression("y+"), "yyyy");
        if (!longTime.contains('s'))
            longTime.replace(QRegularExpression("([:.])mm"), "\\1mm\\1ss");
    }

    QLocale locale;
    QString shortDate;
    QString longTime;
};

const LocalePatterns& patterns()
{
    thread_local LocalePatterns kept{QLocale()};
    if (kept.locale != QLocale())
        kept = LocalePatterns(QLocale());
    return kept;
}

/// Takes a time of day out of `text`. Gives midnight when there is none, and an invalid time when it is impossible.
QTime takeTime(QString& text)
{
    static const QRegularExpression clock(R"((\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)");
    const QRegularExpressionMatch match = clock.match(text);
    if (!match.hasMatch())
        return {0, 0};
    text.replace(match.capturedStart(), match.capturedLength(), ' ');

    int hour = match.captured(1).toInt();
    const QLocale locale;
    const std::pair<QString, int> designators[] = {{locale.amText(), 0}, {locale.pmText(), 12}, {"AM", 0}, {"PM", 12}};
    for (const auto& [designator, offset] : designators) {
        const qsizetype position = text.lastIndexOf(designator, -1, Qt::CaseInsensitive);
        if (position >= 0 && !designator.isEmpty()) {
            text.remove(position, designator.size());
            hour = hour > 12 ? hour : hour % 12 + offset;
            break;
        }
    }
    return {hour, match.captured(2).toInt(), match.captured(3).toInt()};
}

/// The number, from 1, of the month or weekday that a word names in the locale or in English; else 0.
int numberOfName(const QString& word, int count, QString (QLocale::*name)(int, QLocale::FormatType) const)
{
    for (const QLocale& locale : {QLocale(), QLocale::c()})
        for (const auto length : {QLocale::LongFormat, QLocale::ShortFormat})
            for (int number = 1; number <= count; ++number)
                if (equalsIgnoringCase(word, (locale.*name)(number, length).remove('.')))
                    return number;
    return 0;
}

int yearOf(const QString& digits)
{
    const int year = digits.toInt();
    if (digits.size() > 2)
        return year;
    return year + (year < 30 ? 2000 : 1900);
}

QDate dayOfNamedMonth(int month, const QStringList& numbers)
{
    if (numbers.size() == 1)
        return numbers[0].size() > 2 ? QDate(yearOf(numbers[0]), month, 1)
                                     : QDate(Clock::now().year(), month, numbers[0].toInt());
    if (numbers.size() != 2)
        return {};
    const int yearAt = numbers[0].size() > 2 ? 0 : 1;
    return {yearOf(numbers[yearAt]), month, numbers[1 - yearAt].toInt()};
}

QDate dayOfNumbers(QStringList numbers)
{
    const QString& pattern = patterns().shortDate;
    if (numbers.size() == 2)
        numbers.append(QString::number(Clock::now().year()));
    if (numbers.size() != 3)
        return {};
    if (numbers[0].size() > 2 || (pattern.startsWith('y') && numbers[2].size() <= 2))
        return {yearOf(numbers[0]), numbers[1].toInt(), numbers[2].toInt()};

    const int monthAt = pattern.indexOf('M') < pattern.indexOf('d') ? 0 : 1;
    const int month = numbers[monthAt].toInt();
    const int day = numbers[1 - monthAt].toInt();
    return month > 12 ? QDate(yearOf(numbers[2]), day, month) : QDate(yearOf(numbers[2]), month, day);
}

QDate parseDay(const QString& text)
{
    static const QRegularExpression token(R"((\d{1,4})(?!\d)|([\p{L}\p{M}]+)|[^\s,./-])");
    QStringList numbers;
    int month = 0;
    for (const QRegularExpressionMatch& match : token.globalMatch(text)) {
        if (match.hasCaptured(1))
            numbers.append(match.captured());
        else if (const int named = numberOfName(match.captured(), 12, &QLocale::monthName))
            month = named;
        else if (!numberOfName(match.captured(), 7, &QLocale::dayName))
            return {};
    }
    return month ? dayOfNamedMonth(month, numbers) : dayOfNumbers(numbers);
}

std::optional<Date> parseFreely(QString text)
{
    const QTime time = takeTime(text);
    if (!time.isValid())
        return {};
    if (text.trimmed().isEmpty())
        return Date({}, time);
    const QDate day = parseDay(text);
    return day.isValid() ? std::optional(Date(day, time)) : std::nullopt;
}

/// Some locales write words into their dates, or points into their times.
std::optional<Date> parseByPatterns(const QString& text)
{
    const QLocale locale;
    if (const QTime time = locale.toTime(text, patterns().longTime); time.isValid())
        return Date({}, time);
    for (qsizetype end = text.size(); end > 0; end = text.lastIndexOf(' ', end - 1)) {
        const QDate day = locale.toDate(text.left(end), patterns().shortDate);
        const QTime time = end == text.size() ? QTime(0, 0) : locale.toTime(text.mid(end + 1), patterns().longTime);
        if (day.isValid() && time.isValid())
            return Date(day, time);
    }
    return {};
}

QString formatGeneral(Date date)
{
    if (date.dayNumber() == 0)
        return formatDate(date, DateFormat::LongTime);
    if (date.secondOfDay() == 0)
        return formatDate(date, DateFormat::ShortDate);
    return formatDate(date, DateFormat::ShortDate) + ' ' + formatDate(date, DateFormat::LongTime);
}

} // namespace

QString datePattern(DateFormat format)
{
    switch (format) {
    case DateFormat::General:
        return patterns().shortDate + ' ' + patterns().longTime;
    case DateFormat::ShortDate:
        return patterns().shortDate;
    case DateFormat::MediumDate:
        return "dd-MMM-yy";
    case DateFormat::LongDate:
        return QLocale().dateFormat(QLocale::LongFormat);
    case DateFormat::ShortTime:
        return "HH:mm";
    case DateFormat::MediumTime:
        return "hh:mm AP";
    case DateFormat::LongTime:
        return patterns().longTime;
    }
    Q_UNREACHABLE();
}

QString formatDate(Date date, DateFormat format)
{
    switch (format) {
    case DateFormat::General:
        return formatGeneral(date);
    case DateFormat::ShortTime:
    case DateFormat::MediumTime:
        return QLocale::c().toString(date.toQTime(), datePattern(format));
    case DateFormat::LongTime:
        return QLocale().toString(date.toQTime(), datePattern(format));
    default:
        return QLocale().toString(date.toQDate(), datePattern(format));
    }
}

std::optional<Date> parseDate(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty() || text.size() > 100)
        return {};
    if (const auto stored = Date::fromStored(text))
        return stored;

    const std::optional<Date> date = parseFreely(text.toString());
    return date ? date : parseByPatterns(text.toString());
}

#include "platform/base/Clock.h"
#include "platform/base/DateFormat.h"
#include "tests/support/Values.h"

#include <QDateTime>
#include <QLocale>

TEST(Date, CountsFromTheZeroDayInBothDirections)
{
    EXPECT_TRUE(at("1899-12-30").isZero());
    EXPECT_EQ(at("1900-01-01").dayNumber(), 2);
    EXPECT_EQ(at("2024-03-15").weekday(), 4);

    const Date earlier = at("1850-06-01 18:30:05");
    EXPECT_EQ(earlier.toStored(), "1850-06-01 18:30:05");
    EXPECT_EQ(earlier.startOfDay(), at("1850-06-01"));
    EXPECT_EQ(earlier.weekday(), earlier.toQDate().dayOfWeek() - 1);
}

TEST(Date, CalendarArithmetic)
{
    EXPECT_EQ(at("2024-01-31 08:00").addMonths(1), at("2024-02-29 08:00"));
    EXPECT_EQ(at("2024-02-29").addYears(1), at("2025-02-28"));
    EXPECT_EQ(Date::of(2024, 14, 0), at("2025-01-31"));
    EXPECT_EQ(at("2024-03-30 23:59").daysTo(at("2024-03-31 00:01")), 1);
}

TEST(Date, RefusesMalformedStoredText)
{
    for (const char* text : {"", "2024-02-30", "2024-1-1", "2024-01-01 24:00", "-024-01-01", "2024-01-01 08:0x:00"})
        EXPECT_FALSE(Date::fromStored(text)) << text;
}

TEST(DateFormat, NamedFormats)
{
    const Date afternoon = at("2024-03-05 15:05:09");
    EXPECT_EQ(formatDate(afternoon), "3/5/2024 3:05:09 PM");
    EXPECT_EQ(formatDate(afternoon.startOfDay()), "3/5/2024");
    EXPECT_EQ(formatDate(Date()), "12:00:00 AM");
    EXPECT_EQ(formatDate(afternoon, DateFormat::MediumDate), "05-Mar-24");
    EXPECT_EQ(formatDate(afternoon, DateFormat::LongDate), "Tuesday, March 5, 2024");
    EXPECT_EQ(formatDate(afternoon, DateFormat::MediumTime), "03:05 PM");
    EXPECT_EQ(formatDate(afternoon, DateFormat::ShortTime), "15:05");

    QLocale::setDefault(QLocale("de_DE"));
    EXPECT_EQ(formatDate(afternoon), "05.03.2024 15:05:09");
}

TEST(DateFormat, WhatIsWrittenReadsBackInAnyLocale)
{
    for (const char* locale : {"C", "en_US", "en_GB", "en_CA", "de_DE", "fi_FI", "ja_JP", "ko_KR", "hu_HU", "bg_BG"}) {
        QLocale::setDefault(QLocale(locale));
        for (const Date date : {at("1925-03-04"), at("2024-03-04 00:05:09"), at("2024-12-01 15:00"), Date()})
            EXPECT_EQ(parseDate(formatDate(date)), date) << locale << ' ' << qUtf8Printable(formatDate(date));
    }
}

TEST(DateFormat, ReadsWhatPeopleType)
{
    const std::pair<const char*, std::optional<Date>> cases[] = {
        {"3/5/24", at("2024-03-05")},
        {"3/5/30 12:15 am", at("1930-03-05 00:15")},
        {"25/12/2024", at("2024-12-25")},
        {"2024/3/5", at("2024-03-05")},
        {"05-Mar-24", at("2024-03-05")},
        {"Tuesday, March 5, 2024 7:30 PM", at("2024-03-05 19:30")},
        {"2/30/2024", {}},
        {"3/5/2024 25:00", {}},
        {"3/5/20245", {}},
        {"soon", {}},
        {"17", {}},
        {" ", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parseDate(QString(text)), expected) << text;
}

TEST(Clock, GivesTheSystemsLocalTimeUnlessItIsStopped)
{
    const auto system = [] {
        const QDateTime local = QDateTime::currentDateTime();
        return Date(local.date(), local.time());
    };
    const auto expectSystemsTime = [&] {
        for (int i = 0; i < 3; ++i) {
            const Date before = system();
            const Date now = Clock::now();
            EXPECT_LE(before, now);
            EXPECT_LE(now, system());
        }
    };
    expectSystemsTime();
    const Date stopped = Date::of(2027, 3, 10, 8, 30);
    Clock::set(stopped);
    EXPECT_EQ(Clock::now(), stopped);
    Clock::reset();
    expectSystemsTime();
}

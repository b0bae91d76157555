#pragma once

// Writing values in tests, and showing them when an expectation fails.

#include "platform/base/Date.h"
#include "platform/base/Error.h"

#include <gmock/gmock.h>

#include <ostream>

/// at("2024-03-15") or at("2024-03-15 09:30")
inline Date at(std::string_view text)
{
    return Date::fromStored(text).value();
}

/// The Error that `action` throws. The test fails when there is none.
template <typename Action>
Error errorOf(Action&& action)
{
    try {
        action();
    } catch (const Error& error) {
        return error;
    }
    ADD_FAILURE() << "no error was thrown";
    return {0, {}};
}

inline void PrintTo(Date date, std::ostream* out)
{
    *out << qPrintable(date.toStored());
}

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << qUtf8Printable(text) << '"';
}

MATCHER_P(HasText, part, "")
{
    return QString(arg).contains(part);
}

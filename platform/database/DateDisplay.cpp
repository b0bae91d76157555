#include "platform/database/DateDisplay.h"

#include "platform/base/DateFormat.h"

#include <sqlite3.h>

#include <string_view>

namespace {

void shownDate(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    if (!bytes)
        return;
    const std::optional<Date> date = Date::fromStored(std::string_view(bytes, sqlite3_value_bytes(arguments[0])));
    if (!date || date->isZero())
        return;
    const QByteArray shown = formatDate(*date).toUtf8();
    sqlite3_result_text(context, shown.constData(), int(shown.size()), SQLITE_TRANSIENT);
}

} // namespace

void installDateDisplay(sqlite3* database)
{
    // Not deterministic: the locale may change while the program runs.
    sqlite3_create_function(database, "shown_date", 1, SQLITE_UTF8 | SQLITE_INNOCUOUS, nullptr, shownDate, nullptr,
                            nullptr);
}

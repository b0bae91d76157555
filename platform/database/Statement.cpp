#include "platform/database/Statement.h"

#include "platform/database/DatabaseError.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace {

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(qint64 number) const { return sqlite3_bind_int64(statement, index, number); }
    int operator()(double number) const { return sqlite3_bind_double(statement, index, number); }
    int operator()(Date date) const { return (*this)(date.toStored()); }

    int operator()(const QString& text) const
    {
        const QByteArray utf8 = text.toUtf8();
        return sqlite3_bind_text64(statement, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }

    int operator()(const QByteArray& bytes) const
    {
        return sqlite3_bind_blob64(statement, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
    }
};

QString constraintText(const QString& message)
{
    static const QRegularExpression width(R"re(^CHECK constraint failed: length\("?(.+?)"?\) <= (\d+)$)re");
    const QRegularExpressionMatch match = width.match(message);
    if (!match.hasMatch())
        return message;
    return QString("The field %1 cannot hold more than %2 characters").arg(match.captured(1), match.captured(2));
}

} // namespace

Error engineError(sqlite3* database, int code)
{
    const QString path = sqlite3_db_filename(database, "main");
    const QString message = sqlite3_errcode(database) == code ? sqlite3_errmsg(database) : sqlite3_errstr(code);
    switch (code) {
    case SQLITE_BUSY:
        return {databaseError::locked, "The database is locked by another user: " + path};
    case SQLITE_CORRUPT:
        return {databaseError::damaged, "The database is damaged: " + path};
    case SQLITE_NOTADB:
        return {errorNumber::badFileFormat, "Unrecognized database format: " + path};
    case SQLITE_READONLY:
        return {errorNumber::permissionDenied, "The database is read-only: " + path};
    case SQLITE_CANTOPEN:
        return {errorNumber::permissionDenied, "The database or its journal cannot be opened: " + path};
    case SQLITE_FULL:
        return {errorNumber::diskFull, "There is not enough space on the disk for " + path};
    case SQLITE_IOERR:
        return {errorNumber::inputOutput, "The database cannot be read or written: " + path};
    case SQLITE_NOMEM:
        return {errorNumber::outOfMemory, "Out of memory"};
    case SQLITE_CONSTRAINT:
        return {databaseError::constraint, constraintText(message)};
    default:
        return {databaseError::statement, message};
    }
}

void Statement::Finalizer::operator()(sqlite3_stmt* handle) const
{
    sqlite3_finalize(handle);
}

Statement::Statement(sqlite3* database, const QString& sql)
{
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* handle = nullptr;
    const char* rest = nullptr;
    const int code = sqlite3_prepare_v2(database, utf8.constData(), -1, &handle, &rest);
    mHandle.reset(handle);
    if (code != SQLITE_OK)
        throw engineError(database, code);
    if (!handle || !QByteArrayView(rest, utf8.constEnd()).trimmed().isEmpty())
        throw Error(databaseError::statement, "Exactly one SQL statement was expected");
}

void Statement::bind(const Values& values)
{
    const int wanted = sqlite3_bind_parameter_count(handle());
    if (std::ssize(values) != wanted)
        throw Error(databaseError::statement,
                    QString("The statement takes %1 values, not %2").arg(wanted).arg(values.size()));

    for (int index = 0; index < wanted; ++index) {
        if (const int code = std::visit(Binder{handle(), index + 1}, values[index].content()); code != SQLITE_OK)
            throw engineError(sqlite3_db_handle(handle()), code);
    }
}

bool Statement::step()
{
    const int code = sqlite3_step(handle());
    if (code == SQLITE_ROW)
        return true;
    reset();
    if (code != SQLITE_DONE)
        throw engineError(sqlite3_db_handle(handle()), code);
    return false;
}

void Statement::reset()
{
    sqlite3_reset(handle());
    sqlite3_clear_bindings(handle());
}

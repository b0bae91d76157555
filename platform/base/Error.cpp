#include "platform/base/Error.h"

#include <new>

Error::Error(int number, const QString& description) : std::runtime_error(description.toStdString()), mNumber(number) {}

Error Error::current()
{
    try {
        throw;
    } catch (const Error& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return {errorNumber::outOfMemory, "Out of memory"};
    } catch (const std::exception& exception) {
        return {errorNumber::internal, exception.what()};
    } catch (...) {
        return {errorNumber::internal, "Internal error"};
    }
}

QString Error::text(const QString& procedure) const
{
    return QString("[%1] Error: %2 - %3").arg(procedure, QString::number(mNumber), description());
}

QString Error::compactText(const QString& procedure) const
{
    return QString("[%1] Error:%2-%3").arg(procedure, QString::number(mNumber), description());
}

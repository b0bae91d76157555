#include "ZuduComponents/session/ErrorState.h"

#include <exception>

void ErrorState::ClearError()
{
    mFlag = false;
    mCode = 0;
    mDescription.clear();
    mProcedure.clear();
}

void ErrorState::RecordError(const QString& procedure, int code, const QString& message)
{
    if (code >= 1)
        record(procedure, Error(code, message));
    else
        record(procedure, std::current_exception() ? Error::current() : pendingError());
}

QString ErrorState::GetEntireErrorDesc() const
{
    return Error(mCode, mDescription).text(mProcedure);
}

void ErrorState::record(const QString& procedure, const Error& error)
{
    mFlag = true;
    mCode = error.number();
    mDescription = error.description();
    mProcedure = procedure;
}

#pragma once

#include "platform/base/Error.h"

#include <type_traits>

/// The data layer's own error codes.
namespace sessionError {
constexpr int noAlarm = 100;
constexpr int noNote = 101;
constexpr int noTask = 102;
constexpr int noEvent = 103;
constexpr int noContact = 104;
constexpr int noRights = 105;
constexpr int nameInDestination = 106;
constexpr int destinationInSource = 107;
/// Someone else changed the row since it was read.
constexpr int changedMeanwhile = 108;
constexpr int folderNameTaken = 1000;
} // namespace sessionError

/// A failure that is recorded under its own procedure text, whichever operation traps it.
class ProcedureError : public Error {
public:
    ProcedureError(QString procedure, int number, const QString& description)
        : Error(number, description), mProcedure(std::move(procedure))
    {
    }

    const QString& procedure() const { return mProcedure; }

private:
    QString mProcedure;
};

/// The last error of a library object, and the helper that turns exceptions into it.
class ErrorState {
public:
    void ClearError();
    /// With a code below 1, number and text are those of the exception being handled, if there is one.
    void RecordError(const QString& procedure, int code = 0, const QString& message = {});

    bool GetErrorFlag() const { return mFlag; }
    int GetErrorCode() const { return mCode; }
    QString GetErrorDescription() const { return mDescription; }
    QString GetErrorProcedure() const { return mProcedure; }
    /// "[procedure] Error: code - description"
    QString GetEntireErrorDesc() const;

    /// Runs `action` and records what it throws under `procedure`. The result is that of the action, true when it has
    /// none; after a failure it is `failure`, or else false, null or empty.
    template <typename Action, typename... Failure>
    auto trap(const QString& procedure, Action&& action, Failure... failure)
    {
        constexpr bool isVoid = std::is_void_v<std::invoke_result_t<Action>>;
        using Result = std::conditional_t<isVoid, bool, std::invoke_result_t<Action>>;
        try {
            if constexpr (isVoid) {
                action();
                return true;
            } else {
                return action();
            }
        } catch (const ProcedureError& error) {
            record(error.procedure(), error);
        } catch (const std::exception&) {
            record(procedure, Error::current());
        }
        return Result(failure...);
    }

    /// Like trap, but clears the last error first, as most operations do.
    template <typename Action, typename... Failure>
    auto attempt(const QString& procedure, Action&& action, Failure... failure)
    {
        ClearError();
        return trap(procedure, action, failure...);
    }

    /// The way back: passes on a result that is true or not null, and otherwise throws the last error as it stands.
    template <typename Result>
    Result require(Result result) const
    {
        if (!result)
            throw lastError();
        return result;
    }
    ProcedureError lastError() const { return {mProcedure, mCode, mDescription}; }

protected:
    ErrorState() = default;
    virtual ~ErrorState() = default;

    /// What RecordError records for a code below 1 when no exception is being handled.
    virtual Error pendingError() const { return {0, {}}; }
    void record(const QString& procedure, const Error& error);
    void setErrorDescription(const QString& description) { mDescription = description; }

private:
    bool mFlag = false;
    int mCode = 0;
    QString mDescription;
    QString mProcedure;
};

#pragma once

#include <QString>

#include <stdexcept>

/// The numbers of failures that are not the database's or the data layer's own.
namespace errorNumber {
constexpr int invalidArgument = 5;
constexpr int overflow = 6;
constexpr int outOfMemory = 7;
constexpr int outOfRange = 9;
constexpr int typeMismatch = 13;
constexpr int internal = 51;
constexpr int fileNotFound = 53;
constexpr int inputOutput = 57;
constexpr int fileExists = 58;
constexpr int diskFull = 61;
constexpr int permissionDenied = 70;
constexpr int pathNotFound = 76;
constexpr int noObject = 91;
constexpr int badFileFormat = 321;
} // namespace errorNumber

/// A failure, with a number and a text for the user.
class Error : public std::runtime_error {
public:
    Error(int number, const QString& description);
    /// The exception being handled, whatever its type. Only for use in a catch block.
    static Error current();

    int number() const { return mNumber; }
    QString description() const { return QString::fromUtf8(what()); }

    /// "[procedure] Error: number - description"
    QString text(const QString& procedure) const;
    /// "[procedure] Error:number-description"
    QString compactText(const QString& procedure) const;

private:
    int mNumber;
};

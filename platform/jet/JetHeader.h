#pragma once

#include "platform/base/Date.h"

#include <QByteArray>

#include <optional>

/// The first page of a Jet file: its signature, version, creation time and password.
class JetHeader {
public:
    static constexpr int maxPasswordLength = 20;

    /// The header of a new Jet 4 file. Throws when the password is too long.
    JetHeader(Date created, const QString& password);
    /// Gives nothing when `start`, the beginning of a file, is not that of a Jet file.
    static std::optional<JetHeader> read(const QByteArray& start);
    /// Whether `start` begins a file of the later Access format (.accdb), which is no Jet file.
    static bool isLaterAccessFormat(const QByteArray& start);

    int pageSize() const;
    /// Empty when the file has none.
    QString password() const;
    /// The key that obscures the account numbers in the system tables.
    quint32 accountKey() const;
    /// The page as it is stored.
    QByteArray toPage() const;

private:
    JetHeader() = default;
    bool isJet3() const;

    /// With nothing obscured.
    QByteArray mPlain;
};

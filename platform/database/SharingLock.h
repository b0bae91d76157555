#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

/// Shows that a connection is open, so that a restore can tell whether it is alone.
///
/// The lock is on a side file, because closing a second descriptor of the database would drop the engine's own locks.
/// It goes with its process, and the last holder removes the file.
class SharingLock {
public:
    /// Waits while somebody has the database to themselves. Throws an Error.
    SharingLock(const QString& databasePath, std::chrono::milliseconds timeout);
    SharingLock(const SharingLock&) = delete;
    SharingLock& operator=(const SharingLock&) = delete;
    ~SharingLock();

    /// False while anybody else holds the lock, in this process or another.
    bool tryExclusive();
    void share();

private:
    bool tryAcquire(const QString& databasePath);
    bool setLock(short type) const;
    bool isStillInPlace() const;

    QByteArray mPath;
    int mDescriptor = -1;
};

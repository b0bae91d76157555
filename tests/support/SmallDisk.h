#pragma once

// A small file system that only the test sees, to be filled up.

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

/// A tmpfs of `size` bytes mounted at a new folder of the home, in a mount namespace that this thread enters for as
/// long as the object lives, so that no other process sees it. Where the system refuses the namespace or the mount,
/// nothing is mounted and refusal() says why.
class SmallDisk {
public:
    explicit SmallDisk(const QString& name = "small-disk", qint64 size = qint64(1) << 20);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    bool isMounted() const { return mMounted; }
    const QString& refusal() const { return mRefusal; }
    QString path(const QString& name = {}) const;

    /// Fills the file system with a hidden file of its own until no more than `room` bytes are free.
    void fill(qint64 room = 0) const;
    /// The names of everything in its top folder but the filling, hidden files included.
    QStringList files() const;

private:
    QString mPath;
    QString mRefusal;
    int mOwnNamespace = -1;
    bool mMounted = false;
};

/// Skips the test where the system gives it no file system of its own.
#define SKIP_WITHOUT(disk)                                                                                             \
    if (!(disk).isMounted())                                                                                           \
    GTEST_SKIP() << "No file system of its own can be mounted here: " << qPrintable((disk).refusal())

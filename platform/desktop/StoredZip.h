#pragma once

#include <QByteArray>

/// A zip archive built in memory whose entries are stored as they are, uncompressed, in the order they are added,
/// each dated now. Enough for a document package: names go in as they are, so they must be plain ASCII paths, and
/// with no ZIP64 the whole stays under 4 GiB and 65,535 entries.
class StoredZip {
public:
    StoredZip();

    void add(const QByteArray& name, const QByteArray& content);
    /// The whole archive, with its central directory.
    QByteArray finish() const;

private:
    /// From "version needed" to the name's length, alike in both headers.
    void putCommon(QByteArray& out, const QByteArray& name, quint32 crc, quint32 size) const;

    QByteArray mArchive;
    QByteArray mDirectory;
    quint16 mEntries = 0;
    quint16 mTime = 0;
    quint16 mDate = 0;
};

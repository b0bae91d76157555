#include "platform/desktop/StoredZip.h"

#include <QDateTime>

#include <array>

namespace {

quint32 crc32(const QByteArray& data)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> entries{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void put16(QByteArray& out, quint16 value)
{
    out += char(value & 0xFF);
    out += char(value >> 8);
}

void put32(QByteArray& out, quint32 value)
{
    put16(out, quint16(value & 0xFFFF));
    put16(out, quint16(value >> 16));
}

} // namespace

StoredZip::StoredZip()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = std::max(now.date(), QDate(1980, 1, 1));
    mTime = quint16(now.time().hour() << 11 | now.time().minute() << 5 | now.time().second() / 2);
    mDate = quint16((date.year() - 1980) << 9 | date.month() << 5 | date.day());
}

void StoredZip::add(const QByteArray& name, const QByteArray& content)
{
    const quint32 offset = quint32(mArchive.size());
    const quint32 crc = crc32(content);
    const quint32 size = quint32(content.size());

    put32(mArchive, 0x04034b50);
    putCommon(mArchive, name, crc, size);
    put16(mArchive, 0); // no extra field
    mArchive += name;
    mArchive += content;

    put32(mDirectory, 0x02014b50);
    put16(mDirectory, 20); // made by: MS-DOS attributes, zip 2.0
    putCommon(mDirectory, name, crc, size);
    put16(mDirectory, 0); // extra field
    put16(mDirectory, 0); // comment
    put16(mDirectory, 0); // disk
    put16(mDirectory, 0); // internal attributes
    put32(mDirectory, 0); // external attributes
    put32(mDirectory, offset);
    mDirectory += name;
    ++mEntries;
}

QByteArray StoredZip::finish() const
{
    QByteArray archive = mArchive + mDirectory;
    put32(archive, 0x06054b50);
    put16(archive, 0);
    put16(archive, 0);
    put16(archive, mEntries);
    put16(archive, mEntries);
    put32(archive, quint32(mDirectory.size()));
    put32(archive, quint32(mArchive.size()));
    put16(archive, 0); // comment
    return archive;
}

void StoredZip::putCommon(QByteArray& out, const QByteArray& name, quint32 crc, quint32 size) const
{
    put16(out, 10); // version needed: stored
    put16(out, 0);  // flags
    put16(out, 0);  // method: stored
    put16(out, mTime);
    put16(out, mDate);
    put32(out, crc);
    put32(out, size);
    put32(out, size);
    put16(out, quint16(name.size()));
}

#include "platform/jet/JetHeader.h"

#include "platform/base/Error.h"
#include "platform/base/Text.h"
#include "platform/jet/JetBytes.h"

#include <algorithm>

namespace {

constexpr QByteArrayView signature("\0\1\0\0Standard Jet DB\0", 20);
constexpr QByteArrayView laterSignature("\0\1\0\0Standard ACE DB\0", 20);
constexpr int versionOffset = 0x14;
constexpr int obscuredOffset = 0x18;
constexpr int obscuredSize = 128;
constexpr quint32 obscuringKey = 0x6B39DAC7;
constexpr int passwordOffset = 0x42;
constexpr int passwordSize = 2 * JetHeader::maxPasswordLength;
constexpr int createdOffset = 0x72;
constexpr int userSlotsOffset = 0xE00;

void toggleCipher(QByteArray& page)
{
    page.replace(obscuredOffset, obscuredSize, jet::rc4(page.mid(obscuredOffset, obscuredSize), obscuringKey));
}

/// Jet 4 also masks the password with the day of creation.
void togglePasswordMask(QByteArray& page)
{
    const auto created = qFromLittleEndian<double>(page.constData() + createdOffset);
    const auto day = quint32(jet::dateOfSerial(created) ? qint32(created) : 0);
    for (int i = 0; i < passwordSize; ++i)
        page[passwordOffset + i] = char(page[passwordOffset + i] ^ day >> i % 4 * 8);
}

} // namespace

JetHeader::JetHeader(Date created, const QString& password) : mPlain(jet::pageSize, '\0')
{
    if (password.size() > maxPasswordLength) {
        throw Error(errorNumber::invalidArgument,
                    QString("The password of an Access file has at most %1 characters.").arg(maxPasswordLength));
    }
    QByteArray spelt;
    jet::appendText(spelt, password);

    char* page = mPlain.data();
    std::ranges::copy(signature, page);
    jet::put<quint32>(page + versionOffset, 1);
    const quint32 fixedPages[] = {0x100, 0x101, 2, 3, 4, 5};
    qToLittleEndian<quint32>(fixedPages, std::ssize(fixedPages), page + obscuredOffset);
    jet::put<quint16>(page + 0x3C, 1252); // code page
    std::ranges::copy(spelt, page + passwordOffset);
    jet::put<quint32>(page + 0x6A, 0x261C);
    jet::put<quint32>(page + 0x6E, 0x409); // sort order
    jet::put<double>(page + createdOffset, jet::serialOf(created));
    jet::put<quint32>(page + 0x98, 0x654);
    std::ranges::copy("4.0", page + 0x9C);
    for (int offset = userSlotsOffset; offset < jet::pageSize; offset += 2)
        jet::put<quint16>(page + offset, offset == userSlotsOffset ? 0x101 : 0x100);
}

bool JetHeader::isLaterAccessFormat(const QByteArray& start)
{
    return start.startsWith(laterSignature);
}

std::optional<JetHeader> JetHeader::read(const QByteArray& start)
{
    if (!start.startsWith(signature))
        return std::nullopt;
    JetHeader header;
    header.mPlain = start.leftJustified(jet::pageSize, '\0', true);
    toggleCipher(header.mPlain);
    if (!header.isJet3())
        togglePasswordMask(header.mPlain);
    return header;
}

bool JetHeader::isJet3() const
{
    return mPlain[versionOffset] == 0;
}

int JetHeader::pageSize() const
{
    return isJet3() ? jet::pageSize / 2 : jet::pageSize;
}

QString JetHeader::password() const
{
    const char* stored = mPlain.constData() + passwordOffset;
    QString padded(maxPasswordLength, u'\0');
    if (isJet3())
        padded = decodeWindows1252({stored, maxPasswordLength});
    else
        qFromLittleEndian<char16_t>(stored, maxPasswordLength, padded.data());
    return padded.section(u'\0', 0, 0);
}

quint32 JetHeader::accountKey() const
{
    auto key = qFromLittleEndian<quint32>(mPlain.constData() + createdOffset);
    for (int i = 0; i < passwordSize; ++i)
        key ^= quint32(quint8(mPlain[passwordOffset + 2 * i])) << i % 24;
    return key;
}

QByteArray JetHeader::toPage() const
{
    QByteArray page = mPlain;
    togglePasswordMask(page);
    toggleCipher(page);
    return page;
}

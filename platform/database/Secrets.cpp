#include "platform/database/Secrets.h"

#include "platform/base/Error.h"

#include <sodium.h>

void startCryptography()
{
    if (sodium_init() < 0)
        throw Error(errorNumber::internal, "The cryptographic library cannot be started");
}

QString randomSecret()
{
    startCryptography();
    QByteArray bytes(32, '\0');
    randombytes_buf(bytes.data(), bytes.size());
    return bytes.toHex();
}

QString saltedDigest(const QString& salt, const QString& secret)
{
    startCryptography();
    const QByteArray input = salt.toUtf8() + '\0' + secret.toUtf8();
    QByteArray digest(crypto_generichash_BYTES, '\0');
    crypto_generichash(reinterpret_cast<uchar*>(digest.data()), digest.size(),
                       reinterpret_cast<const uchar*>(input.constData()), input.size(), nullptr, 0);
    return digest.toHex();
}

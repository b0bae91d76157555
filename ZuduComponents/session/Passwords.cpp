#include "ZuduComponents/session/Passwords.h"

#include "platform/base/Error.h"
#include "platform/database/Secrets.h"

#include <sodium.h>

namespace {

bool isNone(const QString& password)
{
    return password.count(' ') == password.size();
}

QByteArray foldedBytes(const QString& password)
{
    return password.toCaseFolded().toUtf8();
}

} // namespace

QString hashPassword(const QString& password)
{
    if (isNone(password))
        return {};

    startCryptography();
    const QByteArray bytes = foldedBytes(password);
    char hash[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, bytes.constData(), bytes.size(), crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0)
        throw Error(errorNumber::outOfMemory, "There is not enough memory to store the password");
    return hash;
}

bool isPasswordHash(const QString& stored)
{
    return stored.startsWith(crypto_pwhash_argon2id_STRPREFIX);
}

bool passwordMatches(const QString& stored, const QString& password)
{
    if (stored.isEmpty() || isNone(password))
        return stored.isEmpty() && isNone(password);
    if (!isPasswordHash(stored))
        return stored.toCaseFolded() == password.toCaseFolded();

    startCryptography();
    const QByteArray bytes = foldedBytes(password);
    return crypto_pwhash_argon2id_str_verify(qUtf8Printable(stored), bytes.constData(), bytes.size()) == 0;
}

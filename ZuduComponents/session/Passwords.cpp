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

bool passwordMatches(const QString& hash, const QString& password)
{
    if (hash.isEmpty() || isNone(password))
        return hash.isEmpty() && isNone(password);

    startCryptography();
    const QByteArray bytes = foldedBytes(password);
    return crypto_pwhash_argon2id_str_verify(qUtf8Printable(hash), bytes.constData(), bytes.size()) == 0;
}

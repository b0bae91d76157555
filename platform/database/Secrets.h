#pragma once

// Random secrets and their quick digests, as hexadecimal text.

#include <QString>

/// To be called before any other use of libsodium. Throws an Error when that cannot work.
void startCryptography();

/// 256 random bits.
QString randomSecret();

/// A BLAKE2b digest. It is quick, so it does not protect a secret that can be guessed.
QString saltedDigest(const QString& salt, const QString& secret);

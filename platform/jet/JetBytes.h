#pragma once

// How numbers, texts and dates are spelt in a Jet file.

#include "platform/base/Date.h"

#include <QByteArray>
#include <QtEndian>

#include <optional>

namespace jet {

constexpr int pageSize = 4096;

/// Writes a little-endian number. The type is always given, because it is the width in the file.
template <typename Number>
void put(char* place, std::type_identity_t<Number> value)
{
    qToLittleEndian<Number>(value, place);
}

template <typename Number>
void append(QByteArray& bytes, std::type_identity_t<Number> value)
{
    char spelt[sizeof value];
    put<Number>(spelt, value);
    bytes.append(spelt, sizeof spelt);
}

inline void setBit(char* bitmap, qsizetype position)
{
    bitmap[position / 8] = char(bitmap[position / 8] | 1 << position % 8);
}

/// Appends UTF-16LE without a terminator.
void appendText(QByteArray& bytes, QStringView text);

/// Days since the zero day. Before that day the time of day counts away from zero: 06:00 on day -2 is -2.25.
double serialOf(Date date);
/// Gives nothing outside the years 100 to 9999.
std::optional<Date> dateOfSerial(double serial);

/// Encrypts or decrypts with RC4, which the format uses to obscure its header and its account numbers.
QByteArray rc4(QByteArray bytes, quint32 key);

} // namespace jet

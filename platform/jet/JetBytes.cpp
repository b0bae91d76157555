#include "platform/jet/JetBytes.h"

#include <array>
#include <cmath>
#include <numeric>

namespace jet {

void appendText(QByteArray& bytes, QStringView text)
{
    const qsizetype start = bytes.size();
    bytes.append(text.size() * 2, '\0');
    if (!text.isEmpty())
        qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data() + start);
}

double serialOf(Date date)
{
    const double time = double(date.secondOfDay()) / Date::secondsPerDay;
    return date.dayNumber() < 0 ? date.dayNumber() - time : date.dayNumber() + time;
}

std::optional<Date> dateOfSerial(double serial)
{
    constexpr double dayBeforeYear100 = -657'435;
    constexpr double firstDayOfYear10000 = 2'958'466;
    if (!(serial > dayBeforeYear100 && serial < firstDayOfYear10000))
        return std::nullopt;
    double day = 0;
    const double time = std::abs(std::modf(serial, &day));
    return Date().addDays(qint64(day)).addSeconds(std::llround(time * Date::secondsPerDay));
}

QByteArray rc4(QByteArray bytes, quint32 key)
{
    std::array<quint8, 256> state{};
    std::iota(state.begin(), state.end(), 0);
    quint8 j = 0;
    for (size_t i = 0; i < state.size(); ++i) {
        j = quint8(j + state[i] + (key >> i % 4 * 8));
        std::swap(state[i], state[j]);
    }

    quint8 i = 0;
    j = 0;
    for (char& byte : bytes) {
        j = quint8(j + state[++i]);
        std::swap(state[i], state[j]);
        byte = char(byte ^ state[quint8(state[i] + state[j])]);
    }
    return bytes;
}

} // namespace jet

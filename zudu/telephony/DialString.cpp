#include "zudu/telephony/DialString.h"

#include "zudu/common/Settings.h"

DialSettings DialSettings::stored()
{
    return {setting::ModemDialPrefix(), setting::ModemLongDistancePrefix(), setting::ModemLocalAreaCode(),
            setting::ModemPhoneType()};
}

namespace {

QString safeForCommandLine(const QString& number)
{
    QString safe;
    for (const QChar c : number.section(';', 0, 0))
        if (!c.isNull() && c.category() != QChar::Other_Control)
            safe += c;
    return safe;
}

bool isPulse(const QString& phoneType)
{
    bool numeric = false;
    const double value = phoneType.trimmed().toDouble(&numeric);
    return numeric && value == 0;
}

} // namespace

QString dialCommand(const QString& number, const DialSettings& settings)
{
    QString digits = safeForCommandLine(number).trimmed();
    if (digits.length() > 8 && digits.startsWith(settings.localAreaCode))
        digits.remove(0, settings.localAreaCode.length());
    else if (digits.length() >= 10)
        digits.prepend(settings.longDistancePrefix);
    return (isPulse(settings.phoneType) ? "ATDP" : "ATDT") + settings.dialPrefix + digits;
}

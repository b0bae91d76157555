#include "platform/base/Numbers.h"

#include <QLocale>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

std::optional<double> parseDecimal(QStringView text)
{
    // Where the comma groups digits, "1,250" would otherwise become 1250, though it may have been typed as a fraction.
    for (QLocale locale : {QLocale::c(), QLocale()}) {
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        bool ok = false;
        const double value = locale.toDouble(text.trimmed(), &ok);
        if (ok && std::isfinite(value))
            return value;
    }
    return {};
}

std::optional<int> parseInteger(QStringView text)
{
    const auto value = parseDecimal(text);
    if (!value || *value < INT_MIN || *value > INT_MAX)
        return {};
    return roundToInt(*value);
}

int leadingInteger(QStringView text)
{
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.mid(1);

    qint64 value = 0;
    for (const QChar character : text) {
        if (!character.isDigit())
            break;
        value = std::min<qint64>(value * 10 + character.digitValue(), INT_MAX);
    }
    return int(negative ? -value : value);
}

double leadingDecimal(QStringView text)
{
    text = text.trimmed();
    qsizetype end = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    for (bool hasPoint = false; end < text.size(); ++end) {
        if (text[end] == u'.' ? std::exchange(hasPoint, true) : !text[end].isDigit())
            break;
    }
    return text.first(end).toDouble();
}

int roundToInt(double value)
{
    return std::isnan(value) ? 0 : int(std::clamp<double>(std::nearbyint(value), INT_MIN, INT_MAX));
}

QString formatDecimal(double value)
{
    return QString::number(value, 'G', 15).replace('.', QLocale().decimalPoint());
}

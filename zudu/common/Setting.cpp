#include "zudu/common/Setting.h"

#include "platform/base/DateFormat.h"
#include "platform/base/Numbers.h"
#include "platform/base/SettingsStore.h"

#include <QLocale>

#include <type_traits>

namespace {

SettingsStore store()
{
    return SettingsStore("Zudu");
}

} // namespace

std::optional<QString> settingsRefusal()
{
    return store().refusal();
}

std::optional<QString> SettingKey::text() const
{
    return store().read(mKey);
}

void SettingKey::setText(const QString& text) const
{
    store().write(mKey, text);
}

void SettingKey::remove() const
{
    store().remove(mKey);
}

template <typename T>
std::optional<T> Setting<T>::stored() const
{
    const std::optional<QString> value = text();
    if (!value)
        return {};
    if constexpr (std::is_same_v<T, int>) {
        return parseInteger(*value);
    } else if constexpr (std::is_same_v<T, double>) {
        return parseDecimal(*value);
    } else if constexpr (std::is_same_v<T, Date>) {
        const std::optional<Date> time = parseDate(*value);
        return time ? std::optional(time->timeOfDay()) : std::nullopt;
    } else {
        return value;
    }
}

template <typename T>
void Setting<T>::set(const T& value) const
{
    if constexpr (std::is_same_v<T, double>)
        setText(QString::number(value, 'g', QLocale::FloatingPointShortest)); // reads back as the same number
    else if constexpr (std::is_arithmetic_v<T>)
        setText(QString::number(value));
    else if constexpr (std::is_same_v<T, Date>)
        setText(value.toQTime().toString("HH:mm:ss"));
    else
        setText(value);
}

template class Setting<QString>;
template class Setting<int>;
template class Setting<double>;
template class Setting<Date>;

bool Flag::operator()() const
{
    const std::optional<QString> value = text();
    if (!value)
        return mDefault;
    if (mSpelling == OneZero)
        return *value == u"1";
    return value->compare(u"true", mSpelling == TrueFalse ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

void Flag::set(bool on) const
{
    if (mSpelling == OneZero)
        setText(on ? "1" : "0");
    else
        setText(on ? "true" : "false");
}

FontKeys::FontKeys(const QString& prefix, const FontSetting& fallback)
    : mName(prefix + "Name", fallback.Name), mSize(prefix + "Size", fallback.Size),
      mBold(prefix + "Bold", fallback.Bold), mItalic(prefix + "Italic", fallback.Italic),
      mUnderline(prefix + "Underline", fallback.Underline)
{
}

void FontKeys::set(const FontSetting& font) const
{
    mName.set(font.Name);
    mSize.set(font.Size);
    mBold.set(font.Bold);
    mItalic.set(font.Italic);
    mUnderline.set(font.Underline);
}

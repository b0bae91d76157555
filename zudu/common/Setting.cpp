#include "zudu/common/Setting.h"

#include "platform/base/DateFormat.h"
#include "platform/base/Numbers.h"
#include "platform/base/SettingsStore.h"
#include "zudu/common/Prompts.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <type_traits>

namespace {

SettingsStore store()
{
    return SettingsStore("Zudu");
}

/// Whether a box has something of the program's to stand in front of: not once the main window is gone at exit.
bool windowShown()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) && !QCoreApplication::closingDown() &&
           std::ranges::any_of(QApplication::topLevelWidgets(),
                               [](const QWidget* window) { return window->isVisible(); });
}

/// Says why the settings file was not written, once until a change of it is written again: a dialog saves many
/// settings at once, and a full disk stays full for a while. It is said in a box while a window is shown, else (as
/// at exit, once the main window is gone) on the standard error output.
void tellWhetherSaved(const SettingsStore& settings)
{
    static QString told; // the file whose failure was told
    const std::optional<QString> failure = settings.failure();
    if (!failure) {
        if (told == settings.path())
            told.clear();
        return;
    }
    if (told == settings.path())
        return;
    told = settings.path();
    const QString text = *failure + ". The settings were not saved.";
    const auto tell = [text] {
        if (windowShown())
            prompt::warn(nullptr, text);
        else
            std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    };
    // Settings are written in the middle of other work, such as arranging a list, which a box must not interrupt.
    if (windowShown())
        QTimer::singleShot(0, qApp, tell);
    else
        tell();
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
    SettingsStore settings = store();
    settings.write(mKey, text);
    tellWhetherSaved(settings);
}

void SettingKey::remove() const
{
    SettingsStore settings = store();
    settings.remove(mKey);
    tellWhetherSaved(settings);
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

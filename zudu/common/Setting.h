#pragma once

#include "platform/base/Date.h"

#include <QString>

#include <optional>

/// One key of the program's settings store, as text.
class SettingKey {
public:
    explicit SettingKey(QString key) : mKey(std::move(key)) {}

    const QString& key() const { return mKey; }
    std::optional<QString> text() const;
    bool exists() const { return text().has_value(); }
    /// A settings file that cannot be written is said once, in a box or at exit on the standard error output, until
    /// a change of it is written again; the value holds for this run all the same.
    void setText(const QString& text) const;
    void remove() const;

private:
    QString mKey;
};

/// Why the settings are not saved, where they are not: their file leads to one that no writer may replace.
std::optional<QString> settingsRefusal();

/// A typed setting with its default. Read it by calling it: `setting::RefreshInterval()`.
///
/// Reading is cheap, so nothing keeps a copy. A number or time that cannot be read counts as absent.
/// T is QString, int, double, or Date for a time of day.
template <typename T>
class Setting : public SettingKey {
public:
    explicit Setting(QString key, T fallback = {}) : SettingKey(std::move(key)), mDefault(std::move(fallback)) {}

    T operator()() const { return stored().value_or(mDefault); }
    /// For the readers whose default differs from the usual one.
    T valueOr(const T& fallback) const { return stored().value_or(fallback); }
    std::optional<T> stored() const;
    void set(const T& value) const;

private:
    T mDefault;
};

/// A setting that is on or off. Any text but the one for "on" is off.
class Flag : public SettingKey {
public:
    enum Spelling { TrueFalse, TrueFalseInAnyCase, OneZero };

    Flag(QString key, bool fallback, Spelling spelling = TrueFalse)
        : SettingKey(std::move(key)), mDefault(fallback), mSpelling(spelling)
    {
    }

    bool operator()() const;
    void set(bool on) const;

private:
    bool mDefault;
    Spelling mSpelling;
};

/// One configurable font.
struct FontSetting {
    QString Name;
    int Size = 0; ///< in points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    bool operator==(const FontSetting&) const = default;
};

/// The five keys of a font, which share a prefix.
class FontKeys {
public:
    FontKeys(const QString& prefix, const FontSetting& fallback);

    FontSetting operator()() const { return {mName(), mSize(), mBold(), mItalic(), mUnderline()}; }
    void set(const FontSetting& font) const;

private:
    Setting<QString> mName;
    Setting<int> mSize;
    Flag mBold;
    Flag mItalic;
    Flag mUnderline;
};

/// Keys made of a stem and a number: `setting::LastCall[3]`.
template <typename T>
class SettingFamily {
public:
    constexpr explicit SettingFamily(const char* stem) : mStem(stem) {}

    Setting<T> operator[](int number) const { return Setting<T>(mStem + QString::number(number)); }

private:
    const char* mStem;
};

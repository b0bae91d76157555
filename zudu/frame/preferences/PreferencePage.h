#pragma once

#include "zudu/common/Setting.h"

#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QFormLayout;
class QLayout;
class QLineEdit;
class QVBoxLayout;

/// One page of the preferences dialog. Its controls are tied to settings: they start from them, and save() writes them.
class PreferencePage : public QWidget {
public:
    /// Throws a Failure for an entry that cannot be saved.
    virtual void validate() const {}
    void save() const;

protected:
    explicit PreferencePage(const QString& name);

    /// Appends a form, in a frame when it has a title.
    QFormLayout* addForm(const QString& title = {});
    /// A titled frame around `form`, for a page that arranges its frames itself.
    static QWidget* framed(const QString& title, QLayout* form);
    QVBoxLayout* content() const { return mContent; }
    /// Appends a layout that takes all the height that is left.
    void fillWith(QLayout* layout);
    QWidget* button(const QString& name, const QString& caption, std::function<void()> action);

    void onSave(std::function<void()> write) { mWriters.push_back(std::move(write)); }
    QLineEdit* textBox(const QString& name, const Setting<QString>& setting);
    /// The setting takes the text as it is typed.
    QLineEdit* textBox(const QString& name, const SettingKey& key, const QString& initial);
    QLineEdit* numberBox(const QString& name, const SettingKey& key, const QString& initial);
    QCheckBox* flagBox(const QString& name, const QString& caption, const Flag& flag);
    /// A sample of the font, and the button that chooses another.
    QLayout* fontChooser(const QString& sampleName, const QString& sampleText, const QString& buttonName,
                         const FontKeys& keys);

private:
    QVBoxLayout* mOuter;
    QVBoxLayout* mContent;
    std::vector<std::function<void()>> mWriters;
};

#include "zudu/frame/preferences/PreferencePage.h"

#include "zudu/common/Fonts.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Widgets.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int smallestFont = 4;
constexpr int largestFont = 18;

/// Keeps the setting apart from the font on screen, which differs when the family is not installed.
class FontSample : public QLabel {
public:
    FontSample(const QString& text, const FontSetting& font) : QLabel(text)
    {
        setFrameShape(StyledPanel);
        setMargin(2);
        take(font);
    }

    const FontSetting& chosen() const { return mChosen; }

    void choose()
    {
        if (const auto picked = prompt::font(this, font())) {
            FontSetting setting = toFontSetting(*picked);
            setting.Size = std::clamp(setting.Size, smallestFont, largestFont);
            take(setting);
        }
    }

private:
    void take(const FontSetting& font)
    {
        mChosen = font;
        setFont(screenFont(font));
    }

    FontSetting mChosen;
};

} // namespace

PreferencePage::PreferencePage(const QString& name) : mOuter(new QVBoxLayout(this)), mContent(new QVBoxLayout)
{
    setObjectName(name);
    mOuter->addLayout(mContent);
    mOuter->addStretch();
}

void PreferencePage::save() const
{
    for (const auto& write : mWriters)
        write();
}

QFormLayout* PreferencePage::addForm(const QString& title)
{
    auto* form = new QFormLayout;
    if (title.isEmpty())
        mContent->addLayout(form);
    else
        mContent->addWidget(framed(title, form));
    return form;
}

QWidget* PreferencePage::framed(const QString& title, QLayout* form)
{
    auto* frame = new QGroupBox(title);
    frame->setLayout(form);
    return frame;
}

void PreferencePage::fillWith(QLayout* layout)
{
    mOuter->setStretchFactor(mContent, 1);
    mContent->addLayout(layout, 1);
}

QWidget* PreferencePage::button(const QString& name, const QString& caption, std::function<void()> action)
{
    auto* button = named<QPushButton>(name, caption);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, std::move(action));
    return button;
}

QLineEdit* PreferencePage::textBox(const QString& name, const Setting<QString>& setting)
{
    return textBox(name, setting, setting());
}

QLineEdit* PreferencePage::textBox(const QString& name, const SettingKey& key, const QString& initial)
{
    auto* box = named<QLineEdit>(name, initial);
    onSave([box, key] { key.setText(box->text()); });
    return box;
}

QLineEdit* PreferencePage::numberBox(const QString& name, const SettingKey& key, const QString& initial)
{
    QLineEdit* box = textBox(name, key, initial);
    box->setMaximumWidth(fontMetrics().averageCharWidth() * 12);
    return box;
}

QCheckBox* PreferencePage::flagBox(const QString& name, const QString& caption, const Flag& flag)
{
    auto* box = named<QCheckBox>(name, caption);
    box->setChecked(flag());
    onSave([box, flag] { flag.set(box->isChecked()); });
    return box;
}

QLayout* PreferencePage::fontChooser(const QString& sampleName, const QString& sampleText, const QString& buttonName,
                                     const FontKeys& keys)
{
    auto* sample = named<FontSample>(sampleName, sampleText, keys());
    auto* button = named<QToolButton>(buttonName);
    button->setText("...");
    button->setAccessibleName("Choose the font for " + sampleText);
    connect(button, &QToolButton::clicked, sample, &FontSample::choose);
    onSave([sample, keys] { keys.set(sample->chosen()); });
    return row({sample, button});
}

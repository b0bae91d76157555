#pragma once

#include <QFormLayout>
#include <QWidgetList>

class OptionalDayBox;
class QLabel;

/// A column of captioned fields on an editor's page. Spare height goes to its multi-line boxes.
class Form : public QFormLayout {
public:
    explicit Form(QWidget* page = nullptr);

    /// The caption is plain text, and may come from the settings.
    template <typename Field>
    Field* add(const QString& caption, Field* field)
    {
        addCaptioned(caption, field, {});
        return field;
    }

    /// The same, with another widget at the field's right.
    void addCaptioned(const QString& caption, QWidget* field, const QWidgetList& beside);
    OptionalDayBox* addOptionalDay(const QString& caption, const QString& name, const QString& pickerName);
    /// Tells how to break a line in the box above.
    void addLineBreakHint();
};

/// Small, subdued text.
QLabel* hintLabel(const QString& name, const QString& text);

/// Two forms side by side, equally wide.
QLayout* columns(Form* left, Form* right);

/// Gives forms that stand above each other one width of captions.
void alignCaptions(std::initializer_list<Form*> forms);

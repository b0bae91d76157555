#include "zudu/editors/panels/Form.h"

#include "zudu/common/Widgets.h"
#include "zudu/common/controls/DateBoxes.h"

#include <QPlainTextEdit>

Form::Form(QWidget* page) : QFormLayout(page)
{
    setFieldGrowthPolicy(AllNonFixedFieldsGrow);
}

void Form::addCaptioned(const QString& caption, QWidget* field, const QWidgetList& beside)
{
    QLabel* label = labelFor(field, plainCaption(caption));
    label->setTextFormat(Qt::PlainText);
    if (qobject_cast<QPlainTextEdit*>(field)) {
        QSizePolicy growing = field->sizePolicy();
        growing.setVerticalStretch(1);
        field->setSizePolicy(growing);
    }

    if (beside.isEmpty()) {
        addRow(label, field);
        return;
    }
    QHBoxLayout* line = row({field});
    for (QWidget* widget : beside)
        line->addWidget(widget);
    addRow(label, line);
}

OptionalDayBox* Form::addOptionalDay(const QString& caption, const QString& name, const QString& pickerName)
{
    auto* box = named<OptionalDayBox>(name, caption, pickerName);
    addRow(box, box->picker());
    return box;
}

void Form::addLineBreakHint()
{
    addRow(QString(), hintLabel("lblCtrlEnter", "For a new line, press CTRL + Enter."));
}

QLabel* hintLabel(const QString& name, const QString& text)
{
    QLabel* label = plainLabel(name, text);
    QFont small(label->font().family());
    small.setPointSizeF(label->font().pointSizeF() * 0.85);
    small.setBold(false);
    small.setItalic(false);
    small.setUnderline(false);
    label->setFont(small);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

QLayout* columns(Form* left, Form* right)
{
    return sideBySide(left, right, 12);
}

void alignCaptions(std::initializer_list<Form*> forms)
{
    QWidgetList captions;
    int widest = 0;
    for (const Form* form : forms) {
        for (int line = 0; line < form->rowCount(); ++line) {
            if (const QLayoutItem* caption = form->itemAt(line, QFormLayout::LabelRole)) {
                captions << caption->widget();
                widest = qMax(widest, caption->widget()->sizeHint().width());
            }
        }
    }
    for (QWidget* caption : std::as_const(captions))
        caption->setMinimumWidth(widest);
}

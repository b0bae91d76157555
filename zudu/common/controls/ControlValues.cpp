#include "zudu/common/controls/ControlValues.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <functional>

namespace {

void collect(const QWidget& widget, QVariantList& values)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) {
        values << line->text();
    } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&widget)) {
        values << memo->toPlainText();
    } else if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
        values << list->currentText();
    } else if (const auto* picker = qobject_cast<const QDateTimeEdit*>(&widget)) {
        values << picker->dateTime();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        if (button->isCheckable())
            values << button->isChecked();
    } else {
        // Showing a page raises it, which moves it among its siblings; the order of their addresses stays.
        QList<QWidget*> children = widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        std::ranges::sort(children, std::less<>());
        for (const QWidget* child : children)
            if (!child->isWindow())
                collect(*child, values);
    }
}

} // namespace

QVariantList controlValues(const QWidget& container)
{
    QVariantList values;
    collect(container, values);
    return values;
}

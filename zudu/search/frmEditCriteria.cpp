#include "zudu/search/frmEditCriteria.h"

#include "zudu/common/FieldTables.h"
#include "zudu/common/Widgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

QString criterionCaption(FolderType type, const QString& column)
{
    const FindField* field = column.isEmpty() ? nullptr : findField(listTypeOf(type), column);
    return field ? headerCaption(*field) : allFieldsCaption(listTypeOf(type));
}

frmEditCriteria::frmEditCriteria(FolderType type, const FindCriterion& criterion, QWidget* parent)
    : QDialog(parent), mField(named<QComboBox>("cmbCriteria")), mValue(named<QLineEdit>("txtValue", criterion.value))
{
    setObjectName("frmEditCriteria");
    setWindowTitle("Criteria");

    // The entries carry their columns, so that a custom field's own name never stands for another field.
    for (const FindField& field : findFields(listTypeOf(type)))
        mField->addItem(headerCaption(field), QString(field.column));
    mField->addItem(allFieldsCaption(listTypeOf(type)), QString());
    const int chosen = mField->findData(criterion.column);
    mField->setCurrentIndex(criterion.value.isEmpty() && criterion.column.isEmpty() ? 0 : std::max(chosen, 0));

    auto* form = new QFormLayout(this);
    form->addRow(labelFor(mField, "Criteria"), mField);
    form->addRow(labelFor(mValue, "Value"), mValue);
    form->addRow(okCancelButtons(this));
    mValue->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
}

std::optional<FindCriterion> frmEditCriteria::criterion() const
{
    if (result() != Accepted || mValue->text().isEmpty())
        return std::nullopt;
    return FindCriterion{mField->currentData().toString(), mValue->text()};
}

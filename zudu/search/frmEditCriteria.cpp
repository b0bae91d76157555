#include "zudu/search/frmEditCriteria.h"

#include "zudu/common/FieldTables.h"
#include "zudu/common/Widgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

QString criterionCaption(FolderType type, const QString& column)
{
    const FindField* field = column.isEmpty() ? nullptr : findField(listTypeOf(type), column);
    return field ? searchCaption(*field) : allFieldsCaption(listTypeOf(type));
}

frmEditCriteria::frmEditCriteria(FolderType type, const FindCriterion& criterion, QWidget* parent)
    : QDialog(parent), mField(named<QComboBox>("cmbCriteria")), mValue(named<QLineEdit>("txtValue", criterion.value))
{
    setObjectName("frmEditCriteria");
    setWindowTitle("Criteria");

    // The entries carry their columns, so that a custom field's own name never stands for another field.
    for (const FindField& field : findFields(listTypeOf(type)))
        mField->addItem(searchCaption(field), QString(field.column));
    mField->addItem(allFieldsCaption(listTypeOf(type)), QString());
    const int chosen = mField->findData(criterion.column);
    mField->setCurrentIndex(criterion.value.isEmpty() && criterion.column.isEmpty() ? 0 : std::max(chosen, 0));

    auto* form = new QFormLayout(this);
    const std::pair<QWidget*, const char*> fields[] = {{mField, "Criteria"}, {mValue, "Value"}};
    for (int index = 0; const auto& [field, caption] : fields) {
        QLabel* label = labelFor(field, caption);
        label->setObjectName(QString("lblInfo%1").arg(index++));
        form->addRow(label, field);
    }
    form->addRow(okCancelButtons(this));
    mValue->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
}

std::optional<FindCriterion> frmEditCriteria::criterion() const
{
    if (result() != Accepted || mValue->text().isEmpty())
        return std::nullopt;
    return FindCriterion{mField->currentData().toString(), mValue->text()};
}

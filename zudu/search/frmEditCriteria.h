#pragma once

#include "zudu/search/FindQuery.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLineEdit;

/// The caption of a criterion's field as the user sees it: custom fields under the user's own names.
QString criterionCaption(FolderType type, const QString& column);

/// Asks for one criterion of a search: a field of the item type, or all of them, and a value.
class frmEditCriteria : public QDialog {
public:
    /// Selects the criterion's field, or the first one when it has none of the type.
    frmEditCriteria(FolderType type, const FindCriterion& criterion, QWidget* parent);

    /// After OK with a value: the chosen field and the value as typed. Nothing after Cancel or with an empty value.
    std::optional<FindCriterion> criterion() const;

private:
    QComboBox* mField;
    QLineEdit* mValue;
};

#include "zudu/common/controls/ChoiceBox.h"

#include "platform/base/Text.h"

#include <QAbstractListModel>
#include <QCompleter>
#include <QLineEdit>
#include <QListView>

#include <algorithm>

class ChoiceBox::Model : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const Choices& choices() const { return mChoices; }

    void setChoices(Choices choices)
    {
        beginResetModel();
        mChoices = std::move(choices);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(mChoices.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const bool isText = index.isValid() && (role == Qt::DisplayRole || role == Qt::EditRole);
        return isText ? mChoices[index.row()].text : QVariant();
    }

private:
    Choices mChoices;
};

ChoiceBox::ChoiceBox(Choices choices) : mModel(new Model(this))
{
    setModel(mModel);
    setEditable(true);
    setInsertPolicy(NoInsert);
    // Otherwise Enter would pass from an entry to the first one of the same text.
    setDuplicatesEnabled(true);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(12);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMaxVisibleItems(16);
    // Completing in line would turn a typed "1" into "10 min".
    completer()->setCompletionMode(QCompleter::PopupCompletion);
    for (QAbstractItemView* popup : {view(), completer()->popup()})
        static_cast<QListView*>(popup)->setUniformItemSizes(true);
    setChoices(std::move(choices));
}

void ChoiceBox::setChoices(Choices choices)
{
    mModel->setChoices(std::move(choices));
    setCurrentIndex(-1);
    clearEditText();
}

void ChoiceBox::setValue(const QString& text)
{
    setCurrentIndex(findText(text));
    setEditText(text);
    lineEdit()->setCursorPosition(0);
}

std::optional<int> ChoiceBox::selectedID() const
{
    const Choices& choices = mModel->choices();
    const QString text = currentText();
    if (currentIndex() >= 0 && choices[currentIndex()].text == text)
        return choices[currentIndex()].id;
    if (currentIndex() < 0 && text.isEmpty())
        return {};

    const auto typed = std::ranges::find_if(choices, [&](const Choice& choice) {
        return equalsIgnoringCase(QStringView(choice.text).trimmed(), QStringView(text).trimmed());
    });
    return typed == choices.end() ? std::nullopt : std::optional(typed->id);
}

bool ChoiceBox::selectID(int id)
{
    const Choices& choices = mModel->choices();
    const auto entry = std::ranges::find(choices, id, &Choice::id);
    const bool found = entry != choices.end();
    setCurrentIndex(found ? int(entry - choices.begin()) : -1);
    setEditText(found ? entry->text : QString());
    lineEdit()->setCursorPosition(0);
    return found;
}

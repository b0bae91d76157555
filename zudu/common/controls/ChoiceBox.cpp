#include "zudu/common/controls/ChoiceBox.h"

#include "platform/base/Text.h"

#include <QAbstractListModel>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScopedValueRollback>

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
    // Leaving the box or Enter would otherwise give typed text the letter case of the entry it names.
    completer()->setCaseSensitivity(Qt::CaseSensitive);
    for (QAbstractItemView* popup : {view(), completer()->popup()})
        static_cast<QListView*>(popup)->setUniformItemSizes(true);
    setChoices(std::move(choices));
    // An arrow key, End or a click that unmarks the rest takes the completion as much as leaving the box does.
    connect(lineEdit(), &QLineEdit::selectionChanged, this, [this] {
        if (!mChoosing && !lineEdit()->hasSelectedText())
            takeUnmarkedCompletion();
    });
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

QString ChoiceBox::value() const
{
    return marksCompletion() ? itemText(currentIndex()) : currentText();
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

void ChoiceBox::keyPressEvent(QKeyEvent* event)
{
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && event->text().size() == 1 && event->text()[0].isPrint() && typeAhead(event->text())) {
        event->accept();
        return;
    }
    // Enter takes the marked completion before the window reads the box.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        takeCompletion();
    QComboBox::keyPressEvent(event);
}

void ChoiceBox::focusOutEvent(QFocusEvent* event)
{
    // The list that opens from the box takes the focus for a while, and what is chosen there is the entry anyway;
    // another window takes it for a while, and the box is typed on in when it comes back.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        takeCompletion();
    QComboBox::focusOutEvent(event);
}

bool ChoiceBox::marksCompletion() const
{
    const QLineEdit& line = *lineEdit();
    const QString text = line.text();
    return !mTypedAhead.isEmpty() && currentIndex() >= 0 && line.selectionStart() == mTypedAhead.size() &&
           line.selectionEnd() == text.size() && text.size() > mTypedAhead.size() &&
           equalsIgnoringCase(text, itemText(currentIndex()));
}

void ChoiceBox::takeCompletion()
{
    if (!marksCompletion())
        return;
    mTypedAhead.clear();
    lineEdit()->setText(itemText(currentIndex()));
}

void ChoiceBox::takeUnmarkedCompletion()
{
    const QLineEdit& line = *lineEdit();
    const QString text = line.text();
    if (mTypedAhead.isEmpty() || currentIndex() < 0 || text.size() <= mTypedAhead.size())
        return;
    const QString entry = itemText(currentIndex());
    if (text == entry || !equalsIgnoringCase(text, entry))
        return;
    const int cursor = line.cursorPosition();
    mTypedAhead.clear();
    lineEdit()->setText(entry);
    lineEdit()->setCursorPosition(cursor);
}

bool ChoiceBox::typeAhead(const QString& typed)
{
    const QScopedValueRollback choosing(mChoosing, true);
    const QLineEdit& line = *lineEdit();
    const QString text = line.text();
    const bool showsEntry = currentIndex() >= 0 && equalsIgnoringCase(text, itemText(currentIndex()));
    const bool continues = !mTypedAhead.isEmpty() && showsEntry && line.selectionStart() == mTypedAhead.size() &&
                           line.selectionEnd() == text.size();
    const bool startsOver = text.isEmpty() || line.selectedText() == text || (mEntriesOnly && showsEntry);
    if (!continues && (!startsOver || !typed[0].isLetter())) {
        mTypedAhead.clear();
        return false;
    }

    const QString prefix = continues ? mTypedAhead + typed : typed;
    std::optional<int> entry = entryBeginningWith(prefix, prefix.size() == 1 ? currentIndex() + 1 : currentIndex());
    // Pressing the same letter again steps on to the next entry that begins with it.
    if (!entry && prefix.count(prefix[0]) == prefix.size())
        entry = entryBeginningWith(prefix.left(1), currentIndex() + 1);
    if (!entry) {
        mTypedAhead.clear();
        setEditText(prefix);
        return true;
    }

    setCurrentIndex(*entry);
    const QString chosen = itemText(*entry);
    mTypedAhead = chosen.startsWith(prefix, Qt::CaseInsensitive) ? prefix : prefix.left(1);
    // What was typed stays as typed; only the rest comes from the entry. Where only entries are of use, the letters
    // choose one, and it shows as it is.
    const QString shown = mEntriesOnly ? chosen : mTypedAhead + chosen.mid(mTypedAhead.size());
    lineEdit()->setText(shown);
    lineEdit()->setSelection(shown.size(), mTypedAhead.size() - shown.size());
    return true;
}

std::optional<int> ChoiceBox::entryBeginningWith(const QString& prefix, int from) const
{
    const int count = this->count();
    for (int step = 0; step < count; ++step) {
        const int row = (qMax(from, 0) + step) % count;
        if (itemText(row).startsWith(prefix, Qt::CaseInsensitive))
            return row;
    }
    return {};
}

#pragma once

#include <QComboBox>

#include <optional>
#include <vector>

struct Choice {
    QString text;
    int id = 0;
};
using Choices = std::vector<Choice>;

/// A list to choose from that also takes typed text. It opens at once with tens of thousands of entries.
///
/// A letter typed into an empty box, or over its whole text, chooses the next entry that begins with it, just as
/// choosing that entry from the list does; what follows picks the first entry that begins with all that was typed,
/// and the rest of its text stays marked, to be typed over or removed with Delete. The typed letters keep their case
/// while the rest is marked (where only entries are of use, the chosen entry shows as it is); taking the marked rest,
/// with Tab, Enter, by leaving the box otherwise, or by unmarking it with an arrow key, End or a click, gives the entry
/// as the list spells it. Where no entry begins so, or the rest is removed, the typed text stays as it is.
class ChoiceBox : public QComboBox {
    Q_OBJECT

public:
    explicit ChoiceBox(Choices choices = {});

    /// Leaves the box empty.
    void setChoices(Choices choices);

    /// The text, typed or chosen; while the rest of an entry is marked after typed letters, that entry.
    QString value() const;
    void setValue(const QString& text);

    /// Nothing while the box holds a text that is no entry's, letter case and outer blanks aside.
    std::optional<int> selectedID() const;
    /// When no entry has that ID, the box is left empty and the result is false.
    bool selectID(int id);

    /// Tells that only an entry's text is of use here: then a letter chooses an entry also where the box shows one,
    /// wherever the cursor is in it.
    void setEntriesOnly(bool entriesOnly) { mEntriesOnly = entriesOnly; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    /// Chooses an entry by the typed letters; false when the key is no part of that.
    bool typeAhead(const QString& typed);
    std::optional<int> entryBeginningWith(const QString& prefix, int from) const;
    /// Whether the box shows typed letters followed by the marked rest of the entry they chose.
    bool marksCompletion() const;
    /// Puts the entry in place of the typed letters and its marked rest.
    void takeCompletion();
    /// Puts the entry in place of typed letters followed by its rest, once that rest is no longer marked.
    void takeUnmarkedCompletion();

    class Model;
    Model* mModel;
    /// What was typed of the entry that typing chose.
    QString mTypedAhead;
    bool mEntriesOnly = false;
    /// While typed letters choose an entry, the marked rest is being put in place.
    bool mChoosing = false;
};

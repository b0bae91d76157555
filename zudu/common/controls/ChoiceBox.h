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
/// (where only entries are of use, the chosen entry shows as it is); where no entry begins so, the typed text stays
/// as it is.
class ChoiceBox : public QComboBox {
    Q_OBJECT

public:
    explicit ChoiceBox(Choices choices = {});

    /// Leaves the box empty.
    void setChoices(Choices choices);

    /// The text, typed or chosen.
    QString value() const { return currentText(); }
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

private:
    /// Chooses an entry by the typed letters; false when the key is no part of that.
    bool typeAhead(const QString& typed);
    std::optional<int> entryBeginningWith(const QString& prefix, int from) const;

    class Model;
    Model* mModel;
    /// What was typed of the entry that typing chose.
    QString mTypedAhead;
    bool mEntriesOnly = false;
};

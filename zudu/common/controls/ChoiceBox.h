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

private:
    class Model;
    Model* mModel;
};

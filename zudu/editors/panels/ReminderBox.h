#pragma once

#include <QCheckBox>

class ChoiceBox;
class QFormLayout;

/// The tick box for a reminder, with the list that says how long before the start it comes.
class ReminderBox : public QCheckBox {
public:
    /// Adds itself to `form`, as a row that reads: caption, list, `suffix`.
    ReminderBox(QFormLayout& form, const QString& caption, const QString& suffix);

    /// Minutes, or a negative number for none. Throws an Error for a text that is no entry and begins with no digit.
    int value() const;
    void setValue(int minutes);

private:
    ChoiceBox* mList;
    int mNone = -1;
};

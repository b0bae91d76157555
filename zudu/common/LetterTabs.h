#pragma once

#include <QWidget>

class ItemList;

/// The letter buttons beside the contacts list: "A" to "Z" in rows of four, and "0-9" after
/// "Z".
///
/// They are named cmdFirstLetter0 to cmdFirstLetter26; "U" is number 25 and "0-9" number 26, as stored layouts of
/// the strip have them.
class LetterTabs : public QWidget {
    Q_OBJECT

public:
    explicit LetterTabs(QWidget* parent = nullptr);

signals:
    /// The button's caption: a letter, or "0-9".
    void letterClicked(const QString& initial);
};

/// Selects the contacts whose first name (criteria 0), last name (1) or company (2) begins with `initial`. The
/// selection stays as it is while the list shows no such column.
void selectContactsByInitial(ItemList& contacts, int criteria, const QString& initial);

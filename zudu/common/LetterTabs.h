#pragma once

#include <QList>
#include <QWidget>

class ItemList;
class QGridLayout;
class QToolButton;

/// The letter buttons beside the contacts list: "A" to "Z", and "0-9" after "Z", close together at the top of the
/// strip: in one column where its height allows, else in rows of as few buttons as fit.
///
/// They are named cmdFirstLetter0 to cmdFirstLetter26; "U" is number 25 and "0-9" number 26, as stored layouts of
/// the strip have them. The strip asks for the height of one column and can be made as short as rows of four.
class LetterTabs : public QWidget {
    Q_OBJECT

public:
    explicit LetterTabs(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// The button's caption: a letter, or "0-9".
    void letterClicked(const QString& initial);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(int columns);
    QSize buttonSize() const;
    /// The room that `columns` take, with buttons as they ask or, `tightest`, just wide enough for their captions.
    QSize sizeFor(int columns, bool tightest = false) const;

    QGridLayout* mGrid;
    QList<QToolButton*> mButtons;
    int mColumns = 0;
};

/// Selects the contacts whose first name (criteria 0), last name (1) or company (2) begins with `initial`. The
/// selection stays as it is while the list shows no such column.
void selectContactsByInitial(ItemList& contacts, int criteria, const QString& initial);

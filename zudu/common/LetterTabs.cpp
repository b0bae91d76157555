#include "zudu/common/LetterTabs.h"

#include "zudu/common/ItemList.h"
#include "zudu/common/Widgets.h"

#include <QGridLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int buttonCount = 27;
/// As many as a small screen at a large scale needs to show every button.
constexpr int mostColumns = 4;

QString captionOf(int index)
{
    if (index == 26)
        return "0-9";
    if (index == 25)
        return "U";
    return QChar(u'A' + (index < 20 ? index : index + 1));
}

int rowsFor(int columns)
{
    return (buttonCount + columns - 1) / columns;
}

} // namespace

LetterTabs::LetterTabs(QWidget* parent) : QWidget(parent), mGrid(new QGridLayout)
{
    setObjectName("fraFirstLetterButtons");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    // The strip says itself how small it can be, by its rows of four, not by the column it shows.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addLayout(mGrid);
    layout->addStretch(1);
    mGrid->setSpacing(0);
    for (int index = 0; index < buttonCount; ++index) {
        const QString caption = captionOf(index);
        auto* button = named<QToolButton>("cmdFirstLetter" + QString::number(index));
        button->setText(caption);
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
        button->setMinimumHeight(button->fontMetrics().height());
        connect(button, &QToolButton::clicked, this, [this, caption] { emit letterClicked(caption); });
        mButtons.append(button);
    }
    // In reading order: "U" stands after "T", "0-9" last.
    mButtons.move(25, 20);
    arrange(1);
}

QSize LetterTabs::buttonSize() const
{
    QSize size;
    for (const QToolButton* button : mButtons)
        size = size.expandedTo(button->sizeHint());
    return size;
}

QSize LetterTabs::sizeFor(int columns, bool tightest) const
{
    // The letters make the columns; "0-9" spans what is left of its row, or is alone in a column.
    const auto widthOf = [&](const QToolButton* button) {
        return tightest ? button->fontMetrics().horizontalAdvance(button->text()) + 4 : button->sizeHint().width();
    };
    int letterWidth = 0;
    for (const QToolButton* button : mButtons.first(buttonCount - 1))
        letterWidth = std::max(letterWidth, widthOf(button));
    const int span = columns - (buttonCount - 1) % columns;
    letterWidth = std::max(letterWidth, (widthOf(mButtons.last()) + span - 1) / span);
    const int width = letterWidth * columns;
    return {width, buttonSize().height() * rowsFor(columns)};
}

QSize LetterTabs::sizeHint() const
{
    return sizeFor(1).expandedTo({sizeFor(mColumns).width(), 0});
}

QSize LetterTabs::minimumSizeHint() const
{
    // Where the list is short, a button may lose its padding, never its caption; and the window keeps room for the
    // rows that a shorter window would need.
    return {sizeFor(mostColumns, true).width(), fontMetrics().height() * rowsFor(mostColumns)};
}

void LetterTabs::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A column may do with buttons a little tighter than they ask, before the letters go into rows.
    const int tight = std::min(buttonSize().height(), fontMetrics().height() + 2);
    int columns = 1;
    while (columns < mostColumns && tight * rowsFor(columns) > height())
        ++columns;
    arrange(columns);
}

void LetterTabs::arrange(int columns)
{
    if (columns == mColumns)
        return;
    mColumns = columns;
    for (QToolButton* button : mButtons)
        mGrid->removeWidget(button);
    for (int place = 0; place < buttonCount; ++place) {
        const bool last = place == buttonCount - 1;
        mGrid->addWidget(mButtons[place], place / columns, place % columns, 1, last ? columns - place % columns : 1);
    }
    updateGeometry();
}

void selectContactsByInitial(ItemList& contacts, int criteria, const QString& initial)
{
    static const char* const columns[] = {"CNT_FirstName", "CNT_LastName", "CNT_Company"};
    if (criteria >= 0 && criteria < int(std::size(columns)))
        contacts.selectByInitial(columns[criteria], initial);
}

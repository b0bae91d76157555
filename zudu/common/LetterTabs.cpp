#include "zudu/common/LetterTabs.h"

#include "zudu/common/ItemList.h"
#include "zudu/common/Widgets.h"

#include <QGridLayout>
#include <QToolButton>

namespace {

/// Letters run in rows of four, so that the strip stays short enough for a small screen at a large scale.
constexpr int columns = 4;

QString captionOf(int index)
{
    if (index == 26)
        return "0-9";
    if (index == 25)
        return "U";
    return QChar(u'A' + (index < 20 ? index : index + 1));
}

} // namespace

LetterTabs::LetterTabs(QWidget* parent) : QWidget(parent)
{
    setObjectName("fraFirstLetterButtons");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    for (int index = 0; index <= 26; ++index) {
        const QString caption = captionOf(index);
        auto* button = named<QToolButton>("cmdFirstLetter" + QString::number(index));
        button->setText(caption);
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Where the list is short, a button may lose its padding, never its caption.
        button->setMinimumHeight(button->fontMetrics().height());
        connect(button, &QToolButton::clicked, this, [this, caption] { emit letterClicked(caption); });
        const int place = index == 26 ? 26 : caption.front().unicode() - u'A';
        grid->addWidget(button, place / columns, place % columns, 1, index == 26 ? columns - place % columns : 1);
    }
}

void selectContactsByInitial(ItemList& contacts, int criteria, const QString& initial)
{
    static const char* const columns[] = {"CNT_FirstName", "CNT_LastName", "CNT_Company"};
    if (criteria >= 0 && criteria < int(std::size(columns)))
        contacts.selectByInitial(columns[criteria], initial);
}

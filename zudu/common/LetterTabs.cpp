#include "zudu/common/LetterTabs.h"

#include "zudu/common/ItemList.h"
#include "zudu/common/Widgets.h"

#include <QGridLayout>
#include <QToolButton>

namespace {

constexpr int rowsPerColumn = 13;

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
        connect(button, &QToolButton::clicked, this, [this, caption] { emit letterClicked(caption); });
        if (index == 26) {
            grid->addWidget(button, rowsPerColumn, 0, 1, 2);
        } else {
            const int place = caption.front().unicode() - u'A';
            grid->addWidget(button, place % rowsPerColumn, place / rowsPerColumn);
        }
    }
}

void selectContactsByInitial(ItemList& contacts, int criteria, const QString& initial)
{
    static const char* const columns[] = {"CNT_FirstName", "CNT_LastName", "CNT_Company"};
    if (criteria >= 0 && criteria < int(std::size(columns)))
        contacts.selectByInitial(columns[criteria], initial);
}

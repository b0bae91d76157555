#include "zudu/editors/frmCategory.h"

#include "ZuduComponents/session/CCategory.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/base/Clock.h"
#include "zudu/common/Colors.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Widgets.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPainter>

/// A button that shows a stored colour and picks another when it is pressed.
class frmCategory::ColorBox : public QPushButton {
public:
    explicit ColorBox(int color) : mColor(color)
    {
        setAutoDefault(false);
        connect(this, &QPushButton::clicked, this, [this] {
            if (const auto picked = prompt::color(this, fromStoredColor(mColor)))
                mColor = toStoredColor(*picked);
            update();
        });
    }

    int color() const { return mColor; }

private:
    void paintEvent(QPaintEvent* event) override
    {
        QPushButton::paintEvent(event);
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        painter.setBrush(fromStoredColor(mColor));
        painter.drawRect(rect().adjusted(5, 5, -6, -6));
    }

    int mColor;
};

frmCategory::frmCategory(CCategory& category, QWidget* parent)
    : RecordDialog("frmCategory", "Category", category, parent), mCategory(category),
      mName(named<QLineEdit>("txtName", category.Name())), mColor(named<ColorBox>("txtColor", category.Color())),
      mBackColor(named<ColorBox>("txtBackColor", category.BackColor()))
{
    form()->addRow("Name", mName);
    form()->addRow("Color", mColor);
    form()->addRow("Back Color", mBackColor);
    addButtons("OK", "Cancel");
}

void frmCategory::UpdateObjectFromControls()
{
    mCategory.SetName(mName->text());
    mCategory.SetColor(mColor->color());
    mCategory.SetBackColor(mBackColor->color());
    mCategory.SetDateLastUpdate(Clock::now());
}

bool frmCategory::mayBeSaved()
{
    const int namesake = mCategory.Session()->GetCategoryID4Name(mCategory.Name());
    if (namesake >= 0 && namesake != mCategory.ID())
        throw Failure("A category with this connect name already exists");
    return true;
}

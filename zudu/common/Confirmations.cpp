#include "zudu/common/Confirmations.h"

#include "zudu/common/Prompts.h"
#include "zudu/common/Settings.h"
#include "zudu/common/Widgets.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QStyle>

namespace {

/// A Yes/No question with a "Don't Ask Me Again" box. Esc counts as No; the title bar gives no answer at all.
class Confirmation : public QDialog {
public:
    Confirmation(const QString& name, const QString& title, const QString& question, const QString& boxName,
                 QWidget* parent)
        : QDialog(parent), mDontAsk(named<QCheckBox>(boxName, "&Don't Ask Me Again"))
    {
        setObjectName(name);
        setWindowTitle(title);

        auto* icon = new QLabel;
        icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(48));
        auto* buttons = new QDialogButtonBox;
        QPushButton* yes = addButton(buttons, "cmdYes", "&Yes", QDialogButtonBox::AcceptRole);
        addButton(buttons, "cmdNo", "&No", QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto* layout = new QGridLayout(this);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->setSpacing(12);
        layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
        layout->addWidget(new QLabel(question), 0, 1);
        layout->addWidget(mDontAsk, 1, 1);
        layout->addWidget(buttons, 2, 0, 1, 2);
        yes->setDefault(true);
        yes->setFocus();
    }

    bool dontAskAgain() const { return mDontAsk->isChecked(); }
    bool answered() const { return mAnswered; }

private:
    void closeEvent(QCloseEvent* event) override
    {
        mAnswered = false;
        QDialog::closeEvent(event);
    }

    QCheckBox* mDontAsk;
    bool mAnswered = true;
};

} // namespace

bool confirmDelete(QWidget* parent)
{
    if (!setting::DeleteConfirmation())
        return true;
    Confirmation dialog("frmDeleteConfirmation", "Delete Confirmation", "Do You Really Want To Delete This Item?",
                        "chkDeleteConfirmation", parent);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    if (dialog.answered() && dialog.dontAskAgain())
        setting::DeleteConfirmation.set(false);
    return confirmed;
}

bool confirmExit(QWidget* parent)
{
    if (!setting::AskExit())
        return true;
    Confirmation dialog("frmExit", productName, "Do you really want to exit application?", "chkDontAsk", parent);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    if (dialog.dontAskAgain())
        setting::AskExit.set(false);
    return confirmed;
}

#include "zudu/frame/frmSameCompany.h"

#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/session/CSession.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Widgets.h"

#include <QListWidget>
#include <QVBoxLayout>

frmSameCompany::frmSameCompany(const CContact& contact, QWidget* parent)
    : QDialog(parent), mContacts(named<QListWidget>("lstContacts"))
{
    setObjectName("frmSameCompany");
    setWindowTitle("Contacts From Same Company");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelFor(mContacts, "Please Select A Contact From The List"));
    layout->addWidget(mContacts);
    layout->addWidget(okCancelButtons(this));
    resize(sizeHint().expandedTo({360, 340}));

    connect(mContacts, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    guarded(parent, "Form_Load", [&] { load(contact.Company()); });
}

std::optional<int> frmSameCompany::choose()
{
    if (exec() != Accepted || !mContacts->currentItem())
        return {};
    return mContacts->currentItem()->data(Qt::UserRole).toInt();
}

void frmSameCompany::load(const QString& company)
{
    CContacts colleagues;
    checkSession(gobjSession->LoadContactsWithCriteria(colleagues, "CNT_Company=?", {company}));
    for (const auto& colleague : colleagues)
        (new QListWidgetItem(colleague->FullName(), mContacts))->setData(Qt::UserRole, colleague->ID());
    mContacts->setCurrentRow(0);
}

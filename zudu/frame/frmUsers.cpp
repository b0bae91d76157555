#include "zudu/frame/frmUsers.h"

#include "ZuduComponents/session/CSession.h"
#include "ZuduComponents/session/CUser.h"
#include "platform/base/Files.h"
#include "platform/database/Connection.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Launching.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Widgets.h"
#include "zudu/frame/UserRoles.h"
#include "zudu/frame/frmUserProperties.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QTreeWidget>

namespace {

CUsers allUsers()
{
    CUsers users;
    checkSession(gobjSession->LoadUsersWithCriteria(users));
    return users;
}

QString rightsText(const CUser& user)
{
    QString text;
    for (const UserRole& role : userRoles) {
        if (user.Rights() & role.rights)
            text += role.caption;
    }
    return text;
}

QString exportLine(QStringList values)
{
    static const QRegularExpression separators("[\t\r\n]");
    return values.replaceInStrings(separators, " ").join('\t') + "\r\n";
}

} // namespace

frmUsers::frmUsers(QWidget* parent) : QDialog(parent), mUsers(named<QTreeWidget>("lvUsers"))
{
    setObjectName("frmUsers");
    setWindowTitle("Users");

    const int listWidth = fontMetrics().averageCharWidth() * 64;
    mUsers->setAccessibleName("Users");
    mUsers->setHeaderLabels({"Name", "Type"});
    mUsers->setRootIsDecorated(false);
    mUsers->setMinimumWidth(listWidth);
    mUsers->setColumnWidth(0, listWidth * 2 / 3);
    mUsers->header()->setSectionsClickable(true);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(mUsers);
    layout->addLayout(createButtons());
    resize(sizeHint().expandedTo({0, 320}));

    connect(mUsers->header(), &QHeaderView::sectionClicked, this, &frmUsers::sortBy);
    UpdateUsersList();
}

QLayout* frmUsers::createButtons()
{
    const struct {
        QString name;
        const char* caption;
        void (frmUsers::*run)();
    } commands[] = {
        {"cmdNew", "&New", &frmUsers::newUser},          {"cmdProperties", "&Properties", &frmUsers::editUser},
        {"cmdDelete", "&Delete", &frmUsers::deleteUser}, {"cmdEmail", "&Email All", &frmUsers::emailAll},
        {"cmdExport", "E&xport", &frmUsers::exportList}, {"cmdClose", "&Close", &frmUsers::reject},
    };
    auto* column = new QVBoxLayout;
    for (const auto& command : commands) {
        auto* button = named<QPushButton>(command.name, command.caption);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this,
                [this, command] { guarded(this, command.name + "_Click", std::bind_front(command.run, this)); });
        column->addWidget(button);
    }
    column->insertStretch(column->count() - 1);
    return column;
}

void frmUsers::UpdateUsersList()
{
    guarded(this, "UpdateUsersList", [this] {
        const CUsers users = allUsers();
        const int selected = selectedID();
        mUsers->clear();
        for (const auto& user : users) {
            auto* row = new QTreeWidgetItem(mUsers, {user->FullName(), user->UserType()});
            row->setData(0, Qt::UserRole, user->ID());
            if (user->ID() == selected)
                mUsers->setCurrentItem(row);
        }
        if (const QHeaderView* header = mUsers->header(); header->isSortIndicatorShown())
            mUsers->sortItems(header->sortIndicatorSection(), header->sortIndicatorOrder());
    });
}

void frmUsers::sortBy(int column)
{
    mUsers->header()->setSortIndicatorShown(true);
    mUsers->sortItems(column, mNextOrder);
    mNextOrder = mNextOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
}

void frmUsers::newUser()
{
    CUser user;
    user.SetSession(gobjSession);
    openEditor(user);
}

void frmUsers::editUser()
{
    if (selectedID() < 0) {
        prompt::show(this, {"Please select a user first"});
    } else if (const auto user = unlessFailed([&] { return gobjSession->GetUser(selectedID()); })) {
        openEditor(*user);
    } else {
        UpdateUsersList();
        throw Failure("This user was deleted by another user.");
    }
}

void frmUsers::deleteUser()
{
    if (selectedID() < 0)
        return;
    checkSession(gobjSession->DeleteUser(selectedID()));
    UpdateUsersList();
}

void frmUsers::emailAll()
{
    QString recipients;
    for (const auto& user : allUsers()) {
        if (!user->Email().isEmpty())
            recipients += user->Email() + ';';
    }
    if (!recipients.isEmpty())
        CreateEmailMessage({.to = recipients});
}

void frmUsers::exportList()
{
    const CUsers users = allUsers();
    const auto path = prompt::saveFile(this, {"Save As", "TXT Files (*.txt);;All Files (*)", {}, "txt"});
    if (!path)
        return;
    QString text = exportLine({"Full name", "Name", "Password", "Email", "Rights"});
    for (const auto& user : users)
        text += exportLine({user->FullName(), user->Name(), {}, user->Email(), rightsText(*user)});
    writeTextFile(*path, text, gobjSession->database().copyMode());
}

void frmUsers::openEditor(CUser& user)
{
    frmUserProperties(user, this).exec();
    UpdateUsersList();
}

int frmUsers::selectedID() const
{
    const QList<QTreeWidgetItem*> selected = mUsers->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->data(0, Qt::UserRole).toInt();
}

#include "bench/FolderWalk.h"

#include "ZuduComponents/session/CSession.h"
#include "bench/StartWindow.h"
#include "platform/base/Error.h"
#include "platform/database/Connection.h"
#include "zudu/common/Globals.h"
#include "zudu/common/ItemList.h"
#include "zudu/common/ItemListModel.h"
#include "zudu/editors/FolderView.h"
#include "zudu/mainwindow/frmMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {

QWidget& openWindow(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return *window;
    }
    throw Error(0, "No window " + name + " is open");
}

void sendButton(QWidget& widget, QEvent::Type type, QPoint position)
{
    QMouseEvent event(type, position, widget.mapToGlobal(position), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

FolderWalk::FolderWalk(const QString& databasePath) : mWindow(StartWindow(databasePath).open()) {}

FolderWalk::~FolderWalk()
{
    mWindow->close();
    mWindow.reset();
    resetGlobals();
}

void FolderWalk::click(const QString& folderName)
{
    const auto id = gobjSession->database().queryInteger(
        "SELECT FLD_ID FROM Folders WHERE FLD_Name = ? ORDER BY FLD_ID", {folderName});
    if (!id)
        throw Error(0, "The database has no folder " + folderName);
    click(*id);
}

void FolderWalk::click(int folderID)
{
    // What the program's event loop did after the last click had been drawn.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* tree = mWindow->findChild<FolderView*>("tvFolders");
    QTreeWidgetItem* node = tree ? tree->node(folderID) : nullptr;
    if (!node)
        throw Error(0, "The folder tree has no node for folder " + QString::number(folderID));
    tree->scrollToItem(node);
    const QPoint centre = tree->visualItemRect(node).center();
    sendButton(*tree->viewport(), QEvent::MouseButtonPress, centre);
    sendButton(*tree->viewport(), QEvent::MouseButtonRelease, centre);
    mWindow->repaint();
    if (mWindow->shownFolderID() != folderID)
        throw Error(0, "The click did not show folder " + QString::number(folderID));
}

void FolderWalk::editContact(const QString& firstName)
{
    mContactID = gobjSession->database().queryInteger("SELECT MIN(CNT_ID) FROM Contacts").value_or(0);
    mFirstName = firstName;
    mWindow->openItem(FT_CONTACTS, mContactID);
    auto* box = openWindow("frmContact").findChild<QLineEdit*>("txtFirstName");
    if (!box)
        throw Error(0, "The contact editor has no first name");
    box->setText(firstName);
}

void FolderWalk::saveContact()
{
    QWidget& editor = openWindow("frmContact");
    editor.findChild<QPushButton*>("cmdOK")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mWindow->repaint();
    const ItemListModel& list = mWindow->findChild<ItemList*>("lvContacts")->model();
    const int row = list.rowOf(mContactID);
    for (int column = 0; row >= 0 && column < list.columnCount(); ++column) {
        if (list.textAt(row, column).contains(mFirstName))
            return;
    }
    throw Error(0, "The contacts list does not show the saved name " + mFirstName);
}

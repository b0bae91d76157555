#include "bench/ContactsWindow.h"

#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CSession.h"
#include "bench/BenchSession.h"
#include "bench/BenchWorkspace.h"
#include "platform/base/Error.h"
#include "zudu/common/Globals.h"
#include "zudu/mainwindow/FolderContent.h"

#include <QFile>
#include <QHeaderView>
#include <QTreeView>

#include <map>

namespace {

int firstContactsFolder(CSession& session)
{
    CFolders folders;
    if (!session.LoadRootFolders(folders))
        throw Error(0, session.GetEntireErrorDesc());
    for (const auto& folder : folders) {
        if (folder->ItemsType() == FT_CONTACTS)
            return folder->ID();
    }
    throw Error(0, "The database has no contacts folder");
}

} // namespace

class ContactsWindow::Parts {
public:
    explicit Parts(const QString& databasePath)
    {
        gobjSession = benchSession(databasePath);
        for (const ItemKind& kind : itemKinds())
            lists.emplace(listTypeOf(kind.type), std::make_unique<ItemList>(listTypeOf(kind.type)));
        content =
            std::make_unique<FolderContent>(workspace, [this](ListType type) -> ItemList& { return *lists.at(type); });
        contacts().resize(1000, 600);
        contacts().show();
        folderID = firstContactsFolder(*gobjSession);
    }

    ~Parts()
    {
        content.reset();
        lists.clear();
        gobjSession.reset();
    }

    ItemList& contacts() { return *lists.at(ListType::Contacts); }

    QWidget window;
    BenchWorkspace workspace{window};
    std::map<ListType, std::unique_ptr<ItemList>> lists;
    std::unique_ptr<FolderContent> content;
    int folderID = 0;
};

ContactsWindow::ContactsWindow(const QString& databasePath) : mParts(std::make_unique<Parts>(databasePath)) {}

ContactsWindow::~ContactsWindow() = default;

void ContactsWindow::showContacts()
{
    if (!mParts->content->DisplayFolderContent(mParts->folderID))
        throw Error(0, "The contacts folder could not be shown");
    mParts->contacts().repaint();
}

void ContactsWindow::clear()
{
    mParts->contacts().setItems({});
}

void ContactsWindow::sortBy(int column)
{
    auto* report = qobject_cast<QTreeView*>(mParts->contacts().view());
    if (!report)
        throw Error(0, "The contacts list is not in the report style");
    emit report->header()->sectionClicked(column);
    mParts->contacts().repaint();
}

int ContactsWindow::columnCount() const
{
    const auto* report = qobject_cast<QTreeView*>(mParts->contacts().view());
    return report ? report->header()->count() : 0;
}

double privateMemory()
{
    QFile file("/proc/self/smaps_rollup");
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    double kilobytes = 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        for (const char* label : {"Private_Clean:", "Private_Dirty:"}) {
            if (line.startsWith(label))
                kilobytes += line.mid(qsizetype(qstrlen(label))).trimmed().split(' ').value(0).toDouble();
        }
    }
    return kilobytes / 1024;
}

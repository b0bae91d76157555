#include "zudu/mainwindow/ViewCommands.h"

#include "zudu/common/Settings.h"
#include "zudu/mainwindow/ContentFrames.h"
#include "zudu/mainwindow/FolderContent.h"
#include "zudu/mainwindow/FolderTree.h"

#include <QAction>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>

namespace {

using Edge = ViewCommands::Edge;

/// The entries of Toolbar Position, in menu order.
const Edge edgeEntries[] = {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom};

/// The entries of Current View, in menu order.
const ListStyle styleEntries[] = {ListStyle::Report, ListStyle::Icons, ListStyle::SmallIcons};

Qt::ToolBarArea areaOf(Edge edge)
{
    switch (edge) {
    case Edge::Bottom:
        return Qt::BottomToolBarArea;
    case Edge::Left:
        return Qt::LeftToolBarArea;
    case Edge::Right:
        return Qt::RightToolBarArea;
    case Edge::Top:
        break;
    }
    return Qt::TopToolBarArea;
}

/// The entries of the toolbar's Item Type drop-down.
const std::pair<const char*, FolderType> itemTypeEntries[] = {
    {"Alarms", FT_ALARMS}, {"Events", FT_EVENTS}, {"Contacts", FT_CONTACTS}, {"Notes", FT_Notes}, {"Tasks", FT_TASKS},
};

/// The Item Type button steps through the kinds in this order, and from the last back to the first.
const FolderType itemTypeCycle[] = {FT_CONTACTS, FT_Notes, FT_TASKS, FT_ALARMS, FT_EVENTS};

template <typename T, std::size_t count>
QString entryName(const char* stem, const T (&entries)[count], T value)
{
    const auto found = std::ranges::find(entries, value);
    return stem + QString::number(found - std::begin(entries));
}

} // namespace

ViewCommands::ViewCommands(Actions& actions, Workspace& workspace, QMainWindow& window, ContentFrames& frames,
                           FolderContent& content, FolderTree& tree, std::function<void()> toolbarToggled)
    : CommandGroup(actions, workspace), mWindow(window), mFrames(frames), mContent(content), mTree(tree),
      mToolbarToggled(std::move(toolbarToggled))
{
    const struct {
        const char* entry;
        void (ViewCommands::*set)(bool);
    } toggles[] = {
        {"mnuViewToolbar", &ViewCommands::setToolbarVisible},
        {"mnuViewStatusBar", &ViewCommands::setStatusBarVisible},
        {"mnuViewDateSelector", &ViewCommands::setDateSelectorVisible},
        {"mnuViewContactsList", &ViewCommands::setCalendarContactsVisible},
    };
    for (const auto& toggle : toggles) {
        QAction* action = actions.action(toggle.entry);
        action->setCheckable(true);
        bind(toggle.entry, [this, action, set = toggle.set] { (this->*set)(action->isChecked()); });
    }
    for (const Edge edge : edgeEntries) {
        const QString entry = entryName("mnuViewToolbarPos", edgeEntries, edge);
        actions.action(entry)->setCheckable(true);
        bind(entry, [this, edge] { setToolbarEdge(edge); });
    }
    for (const ListStyle style : styleEntries) {
        const QString entry = entryName("mnuViewCurrentType", styleEntries, style);
        actions.action(entry)->setCheckable(true);
        bind(entry, [this, style] { setListStyle(style); });
    }
    for (const auto& entry : itemTypeEntries)
        bind(entry.first, [this, type = entry.second] { mTree.GoToFirstFolderOfType(type); });
    bind("Item", &ViewCommands::showNextFolderType);
    bind("mnuViewRefresh", &ViewCommands::refresh);
    bind("mnuToday", [this] { this->workspace().ShowTodayPage(); });
    bind("mnuFileExit", [this] { mWindow.close(); });
}

void ViewCommands::restore()
{
    setToolbarVisible(setting::ToolbarVisible());
    setStatusBarVisible(setting::StatusBarVisible());
    setDateSelectorVisible(setting::DateSelectorVisible());
    setCalendarContactsVisible(setting::CalendarContactsVisible());
    const int edge = setting::ToolbarPos();
    setToolbarEdge(std::ranges::find(edgeEntries, Edge(edge)) != std::end(edgeEntries) ? Edge(edge) : Edge::Top);
    const int style = setting::ListViewType();
    setListStyle(std::ranges::find(styleEntries, ListStyle(style)) != std::end(styleEntries) ? ListStyle(style)
                                                                                             : ListStyle::Report);
}

void ViewCommands::save() const
{
    setting::ToolbarVisible.set(toolbarVisible());
    setting::StatusBarVisible.set(!mWindow.statusBar()->isHidden());
    setting::DateSelectorVisible.set(mFrames.dateSelectorVisible());
    setting::CalendarContactsVisible.set(mFrames.calendarContactsVisible());
    setting::ToolbarPos.set(int(mEdge));
    setting::ListViewType.set(int(listStyle()));
}

ListStyle ViewCommands::listStyle() const
{
    return mContent.listStyle();
}

void ViewCommands::setListStyle(ListStyle style)
{
    for (const ListStyle each : styleEntries)
        check(entryName("mnuViewCurrentType", styleEntries, each), each == style);
    mContent.ApplyListViewStyle(style);
}

void ViewCommands::setToolbarEdge(Edge edge)
{
    mEdge = edge;
    for (const Edge each : edgeEntries)
        check(entryName("mnuViewToolbarPos", edgeEntries, each), each == edge);
    QToolBar* toolbar = actions().toolbar();
    const bool visible = toolbarVisible();
    mWindow.addToolBar(areaOf(edge), toolbar);
    toolbar->setVisible(visible);
}

bool ViewCommands::toolbarVisible() const
{
    return !actions().toolbar()->isHidden();
}

void ViewCommands::setToolbarVisible(bool visible)
{
    actions().toolbar()->setVisible(visible);
    check("mnuViewToolbar", visible);
    mToolbarToggled();
}

void ViewCommands::setStatusBarVisible(bool visible)
{
    mWindow.statusBar()->setVisible(visible);
    check("mnuViewStatusBar", visible);
}

void ViewCommands::setDateSelectorVisible(bool visible)
{
    mFrames.setDateSelectorVisible(visible);
    check("mnuViewDateSelector", visible);
}

void ViewCommands::setCalendarContactsVisible(bool visible)
{
    mFrames.setCalendarContactsVisible(visible);
    check("mnuViewContactsList", visible);
}

void ViewCommands::refresh()
{
    const FolderType type = workspace().shownContent().type;
    setting::LastFolderType.set(type);
    mTree.LoadFolderTree(type);
}

void ViewCommands::showNextFolderType()
{
    const auto shown = std::ranges::find(itemTypeCycle, workspace().shownContent().type);
    if (shown != std::end(itemTypeCycle))
        mTree.GoToFirstFolderOfType(std::next(shown) == std::end(itemTypeCycle) ? itemTypeCycle[0] : *std::next(shown));
}

void ViewCommands::check(const QString& entry, bool checked) const
{
    actions().action(entry)->setChecked(checked);
}

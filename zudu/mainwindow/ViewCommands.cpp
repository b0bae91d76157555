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

/// The entries of Toolbar Position.
constexpr struct EdgeEntry {
    ActionId entry;
    Edge edge;
} edgeEntries[] = {
    {ActionId("mnuViewToolbarPos0"), Edge::Left},
    {ActionId("mnuViewToolbarPos1"), Edge::Right},
    {ActionId("mnuViewToolbarPos2"), Edge::Top},
    {ActionId("mnuViewToolbarPos3"), Edge::Bottom},
};

/// The entries of Current View.
constexpr struct StyleEntry {
    ActionId entry;
    ListStyle style;
} styleEntries[] = {
    {ActionId("mnuViewCurrentType0"), ListStyle::Report},
    {ActionId("mnuViewCurrentType1"), ListStyle::Icons},
    {ActionId("mnuViewCurrentType2"), ListStyle::SmallIcons},
};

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
constexpr struct {
    ActionId entry;
    FolderType type;
} itemTypeEntries[] = {
    {ActionId("Alarms"), FT_ALARMS}, {ActionId("Events"), FT_EVENTS}, {ActionId("Contacts"), FT_CONTACTS},
    {ActionId("Notes"), FT_Notes},   {ActionId("Tasks"), FT_TASKS},
};

/// The Item Type button steps through the kinds in this order, and from the last back to the first.
const FolderType itemTypeCycle[] = {FT_CONTACTS, FT_Notes, FT_TASKS, FT_ALARMS, FT_EVENTS};

} // namespace

ViewCommands::ViewCommands(Actions& actions, Workspace& workspace, QMainWindow& window, ContentFrames& frames,
                           FolderContent& content, FolderTree& tree, std::function<void()> toolbarToggled,
                           ToolbarChange toolbarChange)
    : CommandGroup(actions, workspace), mWindow(window), mFrames(frames), mContent(content), mTree(tree),
      mToolbarToggled(std::move(toolbarToggled)), mToolbarChange(std::move(toolbarChange))
{
    const struct {
        ActionId entry;
        void (ViewCommands::*set)(bool);
    } toggles[] = {
        {ActionId("mnuViewToolbar"), &ViewCommands::setToolbarVisible},
        {ActionId("mnuViewStatusBar"), &ViewCommands::setStatusBarVisible},
        {ActionId("mnuViewDateSelector"), &ViewCommands::setDateSelectorVisible},
        {ActionId("mnuViewContactsList"), &ViewCommands::setCalendarContactsVisible},
    };
    for (const auto& toggle : toggles) {
        QAction* action = actions.action(toggle.entry);
        action->setCheckable(true);
        bind(toggle.entry, [this, action, set = toggle.set] { (this->*set)(action->isChecked()); });
    }
    for (const EdgeEntry& each : edgeEntries) {
        actions.action(each.entry)->setCheckable(true);
        bind(each.entry, [this, edge = each.edge] { setToolbarEdge(edge); });
    }
    for (const StyleEntry& each : styleEntries) {
        actions.action(each.entry)->setCheckable(true);
        bind(each.entry, [this, style = each.style] { setListStyle(style); });
    }
    for (const auto& each : itemTypeEntries)
        bind(each.entry, [this, type = each.type] { mTree.GoToFirstFolderOfType(type); });
    bind(ActionId("Item"), &ViewCommands::showNextFolderType);
    bind(ActionId("mnuViewRefresh"), &ViewCommands::refresh);
    bind(ActionId("mnuToday"), [this] { this->workspace().ShowTodayPage(); });
    bind(ActionId("mnuFileExit"), [this] { mWindow.close(); });
}

void ViewCommands::restore()
{
    setToolbarVisible(setting::ToolbarVisible());
    setStatusBarVisible(setting::StatusBarVisible());
    setDateSelectorVisible(setting::DateSelectorVisible());
    setCalendarContactsVisible(setting::CalendarContactsVisible());
    const int edge = setting::ToolbarPos();
    const bool edgeKnown = std::ranges::find(edgeEntries, Edge(edge), &EdgeEntry::edge) != std::end(edgeEntries);
    setToolbarEdge(edgeKnown ? Edge(edge) : Edge::Top);
    const int style = setting::ListViewType();
    const bool styleKnown =
        std::ranges::find(styleEntries, ListStyle(style), &StyleEntry::style) != std::end(styleEntries);
    setListStyle(styleKnown ? ListStyle(style) : ListStyle::Report);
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
    for (const StyleEntry& each : styleEntries)
        check(each.entry, each.style == style);
    mContent.ApplyListViewStyle(style);
}

void ViewCommands::setToolbarEdge(Edge edge)
{
    mEdge = edge;
    for (const EdgeEntry& each : edgeEntries)
        check(each.entry, each.edge == edge);
    QToolBar* toolbar = actions().toolbar();
    const bool visible = toolbarVisible();
    mToolbarChange([&] {
        mWindow.addToolBar(areaOf(edge), toolbar);
        toolbar->setVisible(visible);
    });
}

bool ViewCommands::toolbarVisible() const
{
    return !actions().toolbar()->isHidden();
}

void ViewCommands::setToolbarVisible(bool visible)
{
    mToolbarChange([&] { actions().toolbar()->setVisible(visible); });
    check(ActionId("mnuViewToolbar"), visible);
    mToolbarToggled();
}

void ViewCommands::setStatusBarVisible(bool visible)
{
    mWindow.statusBar()->setVisible(visible);
    check(ActionId("mnuViewStatusBar"), visible);
}

void ViewCommands::setDateSelectorVisible(bool visible)
{
    mFrames.setDateSelectorVisible(visible);
    check(ActionId("mnuViewDateSelector"), visible);
}

void ViewCommands::setCalendarContactsVisible(bool visible)
{
    mFrames.setCalendarContactsVisible(visible);
    check(ActionId("mnuViewContactsList"), visible);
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

void ViewCommands::check(ActionId entry, bool checked) const
{
    actions().action(entry)->setChecked(checked);
}

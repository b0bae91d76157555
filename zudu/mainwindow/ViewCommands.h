#pragma once

#include "zudu/commands/CommandGroup.h"
#include "zudu/common/ItemList.h"

class ContentFrames;
class FolderContent;
class FolderTree;
class QMainWindow;

/// The View menu: which bars are shown, the toolbar's edge, the list style and Refresh Data; Today; Exit; and the
/// toolbar's Item Type button, which goes to the first top-level folder of a kind.
///
/// The check marks of the entries mirror what is shown. The settings hold the state between runs only: `restore` reads
/// it, `save` writes it.
class ViewCommands : public CommandGroup {
public:
    /// The values of the setting ToolbarPos.
    enum class Edge { Top = 1, Bottom = 2, Left = 3, Right = 4 };

    /// Runs a change of the toolbar's edge or visibility so that the window's layout keeps what must stay in place.
    using ToolbarChange = std::function<void(const std::function<void()>& change)>;

    /// `toolbarToggled` runs when the toolbar has been shown or hidden, for the entries that depend on it.
    ViewCommands(Actions& actions, Workspace& workspace, QMainWindow& window, ContentFrames& frames,
                 FolderContent& content, FolderTree& tree, std::function<void()> toolbarToggled,
                 ToolbarChange toolbarChange);

    void restore();
    void save() const;

    ListStyle listStyle() const;
    void setListStyle(ListStyle style);
    void setToolbarEdge(Edge edge);
    bool toolbarVisible() const;

private:
    void setToolbarVisible(bool visible);
    void setStatusBarVisible(bool visible);
    void setDateSelectorVisible(bool visible);
    void setCalendarContactsVisible(bool visible);
    void refresh();
    void showNextFolderType();
    void check(ActionId entry, bool checked) const;

    QMainWindow& mWindow;
    ContentFrames& mFrames;
    FolderContent& mContent;
    FolderTree& mTree;
    std::function<void()> mToolbarToggled;
    ToolbarChange mToolbarChange;
    Edge mEdge = Edge::Top;
};

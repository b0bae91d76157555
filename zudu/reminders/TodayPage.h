#pragma once

#include "ZuduComponents/session/FolderType.h"

#include <QTextBrowser>

#include <memory>
#include <optional>

class CSession;
class TodayDocument;

/// The Today page: the page file "today.htm" filled with the week's events, today's alarms and the tasks due, in a
/// browser that runs no script. Its links ask for an item or the contacts; the host shows them.
///
/// The page keeps the data of the moment it was loaded. Its contract: the anchor "ancContacts" and the cell "tdTitle"
/// must be there for the date to be written into that cell, and the input "hdItemId", which item links go through, for
/// the lists as well; the tables "tblCalendarItems", "tblAlarmItems", "tblTaskItemsOverdue" and
/// "tblTaskItemsDueToday" take the lists; the input "hdPrint" makes it printable.
class TodayPage : public QTextBrowser {
    Q_OBJECT

public:
    /// The page file that the program ships.
    static QString shippedPage();

    explicit TodayPage(QWidget* parent = nullptr);
    ~TodayPage() override;

    /// Reads the page afresh and fills its lists from the session. A list that fails shows its error in the error
    /// box, and the next one is still filled.
    void load(CSession& session, const QString& path = shippedPage());
    /// Lets the page and its lists go, for a page that is no longer shown; the next load fills it again, scrolled as
    /// far as it was.
    void release();

    /// What a click on the page's "hdPrint" element does: prints the page through the printer dialog. Does nothing
    /// when the page has no such element.
    void clickPrint();

signals:
    void itemWanted(FolderType type, int folderID, int itemID);
    void contactsWanted();

protected:
    void changeEvent(QEvent* event) override;

private:
    void fill(CSession& session);
    void render();
    void follow(const QUrl& address);
    void openItem(const QString& reference);
    void print() const;

    std::unique_ptr<TodayDocument> mDocument;
    /// How far the page was scrolled when it let its lists go, until it is rendered again.
    std::optional<int> mReleasedScroll;
};

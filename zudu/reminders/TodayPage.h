#pragma once

#include "ZuduComponents/session/FolderType.h"

#include <QTextBrowser>

#include <memory>

class CSession;
class TodayDocument;

/// The Today page: the page file "today.htm" filled with the week's events, today's alarms and the tasks due, in a
/// browser that runs no script. Its links ask for an item or the contacts; the host shows them.
///
/// The page keeps the data of the moment it was loaded. Its contract: the cell "tdTitle", the anchor "ancContacts" and
/// the input "hdItemId" must be there for anything to be filled; the tables "tblCalendarItems", "tblAlarmItems",
/// "tblTaskItemsOverdue" and "tblTaskItemsDueToday" take the lists; the input "hdPrint" makes it printable.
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
};

#pragma once

#include "zudu/reminders/TodayLists.h"

#include <QDomDocument>

class QPalette;

/// The Today page's file as an XHTML document, whose elements are found by id and filled as text, so that nothing in
/// the data can act as mark-up.
///
/// Clicks become addresses that the page's browser hands on: an item link is "javascript:OpenItem('E12,4');", as the
/// page's own links may be too; an anchor with an id, and a link to an id ("#hdPrint"), give "click:" and that id. No
/// script runs. In the style sheet, "palette(base)" and the like stand for the colours of the desktop's palette.
class TodayDocument {
public:
    /// Throws an Error when the file cannot be read or is not well-formed.
    explicit TodayDocument(const QString& path);

    /// The element with this id and tag, or a null element when there is none of that kind.
    QDomElement element(const QString& id, const QString& tag) const;
    bool has(const QString& id, const QString& tag) const { return !element(id, tag).isNull(); }

    void setText(QDomElement element, const QString& text);
    /// Appends to the table's rows. With `stretched`, the last of them takes up what height its table has left.
    void appendRows(const QDomElement& table, TodayRows rows, bool stretched);

    /// The page for the browser, in the palette's colours.
    QString html(const QPalette& palette) const;

    /// Rows appended to a table, which are written after its own. They stay out of the DOM: a few thousand rows there
    /// cost more to build, to walk and to free than all the rest of the page.
    struct AppendedRows {
        QDomElement table;
        TodayRows rows;
        bool stretched = false;
    };

private:
    QDomDocument mDocument;
    std::vector<AppendedRows> mAppended;
};

/// The item reference of an OpenItem link; empty for any other address.
QString itemReferenceOf(const QString& address);
/// The id of a "click:" address; empty for any other.
QString clickedElementOf(const QString& address);

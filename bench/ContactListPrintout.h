#pragma once

// The contact list printout of the benchmark's database, cut to 500 pages, and its preview pages.

#include "zudu/common/ItemKinds.h"

#include <QImage>

class CSession;

class ContactListPrintout {
public:
    static constexpr int pageCount = 500;

    /// Loads the contacts, and keeps as many as fill the pages. Throws when it cannot.
    explicit ContactListPrintout(CSession& session);

    /// Builds the document and lays it out. Gives its number of pages.
    int paginate() const;
    /// Builds and lays out the document once, for showPage.
    void prepare();
    /// Draws page `number` of the prepared document at full size, as the preview does.
    void showPage(int number);

private:
    Items mContacts;
    struct Prepared;
    std::shared_ptr<Prepared> mPrepared;
    QImage mSheet;
};

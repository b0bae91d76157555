#include "bench/ContactListPrintout.h"

#include "ZuduComponents/session/CSession.h"
#include "platform/base/Error.h"
#include "platform/desktop/PrintJob.h"
#include "zudu/printing/ListPrintouts.h"
#include "zudu/printing/clsPrintDocument.h"

#include <QPainter>

struct ContactListPrintout::Prepared {
    clsPrintDocument document;
};

namespace {

constexpr double screenDpi = 96;

int pagesOf(const Items& contacts)
{
    clsPrintDocument document;
    buildContactList(document, contacts);
    return document.Pages();
}

} // namespace

ContactListPrintout::ContactListPrintout(CSession& session)
{
    std::optional<Items> all = itemKind(FT_CONTACTS).loadWithCriteria(session, contactListCriteria);
    if (!all)
        throw Error(0, session.GetEntireErrorDesc());
    const int pages = pagesOf(*all);
    if (pages < pageCount)
        throw Error(0, QString("The contact list has only %1 pages").arg(pages));
    // The pages hold the same number of lines, but for the title's.
    all->resize(all->size() * pageCount / pages);
    while (pagesOf(*all) > pageCount)
        all->pop_back();
    mContacts = std::move(*all);
}

int ContactListPrintout::paginate() const
{
    return pagesOf(mContacts);
}

void ContactListPrintout::prepare()
{
    mPrepared = std::make_shared<Prepared>();
    buildContactList(mPrepared->document, mContacts);
    mPrepared->document.Pages();
    const QSizeF sheet = sheetSize(Printers::pageLayout()) * screenDpi / twipsPerInch;
    mSheet = QImage(sheet.toSize(), QImage::Format_ARGB32_Premultiplied);
}

void ContactListPrintout::showPage(int number)
{
    mSheet.fill(Qt::white);
    QPainter painter(&mSheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(screenDpi / twipsPerInch, screenDpi / twipsPerInch);
    mPrepared->document.DrawPreviewPage(painter, number);
}

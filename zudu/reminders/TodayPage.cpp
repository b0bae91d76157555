#include "zudu/reminders/TodayPage.h"

#include "platform/base/Clock.h"
#include "platform/base/DateFormat.h"
#include "platform/base/Paths.h"
#include "platform/desktop/PrintJob.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/printing/Spooling.h"
#include "zudu/printing/frmPrinterSetup.h"
#include "zudu/reminders/TodayDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>

#include <utility>

namespace {

constexpr double metresPerInch = 0.0254;

/// A table of the page, which a list cannot be written without.
QDomElement tableOf(const TodayDocument& page, const QString& id)
{
    const QDomElement table = page.element(id, "table");
    if (table.isNull())
        throw Error(errorNumber::noObject, "The page has no table " + id);
    return table;
}

} // namespace

QString TodayPage::shippedPage()
{
    return shippedFile("today.htm");
}

TodayPage::TodayPage(QWidget* parent) : QTextBrowser(parent)
{
    setObjectName("wbToday");
    setAccessibleName("Today");
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &TodayPage::follow);
}

TodayPage::~TodayPage() = default;

void TodayPage::load(CSession& session, const QString& path)
{
    try {
        mDocument = std::make_unique<TodayDocument>(path);
    } catch (const Error& error) {
        mDocument.reset();
        setPlainText(error.description());
        return;
    }
    fill(session);
    render();
}

void TodayPage::release()
{
    if (mDocument)
        mReleasedScroll = verticalScrollBar()->value();
    mDocument.reset();
    clear();
}

void TodayPage::fill(CSession& session)
{
    TodayDocument& page = *mDocument;
    const QDomElement title = page.element("tdTitle", "td");
    if (!page.has("ancContacts", "a") || title.isNull())
        return;
    const Date today = Clock::today();
    page.setText(title, formatDate(today, DateFormat::LongDate));
    if (!page.has("hdItemId", "input"))
        return;

    // Each list is loaded before its table is looked up, so that a failing load reports the session's error.
    guarded(this, "DisplayEvents4Today", [&] {
        TodayRows rows = loadEventRows(session, today);
        page.appendRows(tableOf(page, "tblCalendarItems"), std::move(rows), true);
    });
    guarded(this, "DisplayTasks4Today", [&] {
        auto [overdue, dueToday] = loadTaskRows(session, today);
        // The last row of the page's task lists takes up the height that is left.
        const bool noneDueToday = dueToday.empty();
        page.appendRows(tableOf(page, "tblTaskItemsOverdue"), std::move(overdue), noneDueToday);
        page.appendRows(tableOf(page, "tblTaskItemsDueToday"), std::move(dueToday), true);
    });
    guarded(this, "DisplayAlarms4Today", [&] {
        TodayRows rows = loadAlarmRows(session, today);
        page.appendRows(tableOf(page, "tblAlarmItems"), std::move(rows), true);
    });
}

void TodayPage::render()
{
    if (!mDocument)
        return;
    const int scrolled = std::exchange(mReleasedScroll, std::nullopt).value_or(verticalScrollBar()->value());
    // Laid out with the scroll bar's width taken off: a long page that is laid out without it is laid out all over
    // again when the bar appears. A page that fits loses the bar again, and being short is laid out again cheaply.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHtml(mDocument->html(palette()));
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setValue(scrolled);
}

void TodayPage::changeEvent(QEvent* event)
{
    QTextBrowser::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        render();
}

void TodayPage::follow(const QUrl& address)
{
    const QString text = address.toString();
    if (const QString reference = itemReferenceOf(text); !reference.isEmpty()) {
        if (mDocument && mDocument->has("hdItemId", "input"))
            openItem(reference);
    } else if (const QString id = clickedElementOf(text); id == u"ancContacts")
        emit contactsWanted();
    else if (id == u"hdPrint")
        clickPrint();
}

void TodayPage::openItem(const QString& reference)
{
    static const std::pair<QChar, FolderType> letters[] = {{'E', FT_EVENTS}, {'A', FT_ALARMS}, {'T', FT_TASKS}};
    const qsizetype comma = reference.indexOf(',');
    bool isItemID = false;
    bool isFolderID = false;
    const int itemID = reference.mid(1, comma - 1).toInt(&isItemID);
    const int folderID = reference.mid(comma + 1).toInt(&isFolderID);
    if (comma < 0 || !isItemID || !isFolderID)
        return;
    for (const auto& [letter, type] : letters) {
        if (reference.front() == letter)
            emit itemWanted(type, folderID, itemID);
    }
}

void TodayPage::clickPrint()
{
    if (!mDocument || !mDocument->has("hdPrint", "input"))
        return;
    guarded(window(), "hdPrint_onclick", [this] {
        if (ShowPrinterDialog(window()))
            print();
    });
}

void TodayPage::print() const
{
    // Laid out at the job's own resolution, so that it needs no scaling; and in light colours, for paper.
    QTextDocument document;
    document.setHtml(mDocument->html(style()->standardPalette()));
    QImage resolution(1, 1, QImage::Format_Mono);
    resolution.setDotsPerMeterX(qRound(twipsPerInch / metresPerInch));
    resolution.setDotsPerMeterY(qRound(twipsPerInch / metresPerInch));
    document.documentLayout()->setPaintDevice(&resolution);

    PrintJob job{.title = "Zudu Today"};
    const QSizeF sheet = printableArea(job.layout).size();
    document.setPageSize(sheet);
    job.sheetCount = document.pageCount();
    job.paintSheet = [&](QPainter& painter, int index) {
        const QRectF shown(0, index * sheet.height(), sheet.width(), sheet.height());
        painter.translate(0, -shown.top());
        document.drawContents(&painter, shown);
    };
    spool(job);
}

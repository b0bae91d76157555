#pragma once

#include "zudu/printing/FormPrinter.h"
#include "zudu/printing/engine/Pagination.h"

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>

#include <optional>
#include <variant>

class QPainter;
class QWidget;

/// A printout: texts in mark-up (see Markup.h) with margins, headers and footers, for the current printer.
///
/// The document is laid out once, when its pages are first asked for, and again only after it or the printer's page
/// has changed. The page count, the preview and the paper all come from that layout. Failures are Errors.
class clsPrintDocument {
public:
    /// Flags for what the print options dialog offers.
    enum PrintOption { ChoosePrinter = 1, ChooseCopies = 2 };

    /// Counts in twips, with margins of an inch.
    clsPrintDocument();

    /// The unit of the margins and of the lengths of all items.
    ScaleUnit ScaleMode() const { return mUnit; }
    void SetScaleMode(ScaleUnit unit);
    double MarginLeft() const { return FromTwips(mUnit, mFrame.margins.left(), Qt::Horizontal); }
    double MarginTop() const { return FromTwips(mUnit, mFrame.margins.top(), Qt::Vertical); }
    double MarginRight() const { return FromTwips(mUnit, mFrame.margins.right(), Qt::Horizontal); }
    double MarginBottom() const { return FromTwips(mUnit, mFrame.margins.bottom(), Qt::Vertical); }
    void SetMarginLeft(double length) { changeFrame().margins.setLeft(ToTwips(mUnit, length, Qt::Horizontal)); }
    void SetMarginTop(double length) { changeFrame().margins.setTop(ToTwips(mUnit, length, Qt::Vertical)); }
    void SetMarginRight(double length) { changeFrame().margins.setRight(ToTwips(mUnit, length, Qt::Horizontal)); }
    void SetMarginBottom(double length) { changeFrame().margins.setBottom(ToTwips(mUnit, length, Qt::Vertical)); }

    /// Only kept: the layout is always for the current printer's paper.
    const QPageSize& PageSize() const { return mPageSize; }
    void SetPageSize(const QPageSize& size) { mPageSize = size; }
    /// That of the current printer, for every later printout too.
    QPageLayout::Orientation Orientation() const;
    void SetOrientation(QPageLayout::Orientation orientation);
    /// Every printer can be turned.
    bool OrientOkay() const { return true; }

    const QString& AppName() const { return mFrame.appName; }
    void SetAppName(const QString& name) { changeFrame().appName = name; }
    int PrintOptions() const { return mPrintOptions; }
    void SetPrintOptions(int options) { mPrintOptions = options; }
    /// The name of the print job, and of the PDF file that is proposed.
    void setTitle(const QString& title) { mTitle = title; }

    clsTextItem& AddText(const QString& text, const TextStyle& style, TextAlignment alignment = TextAlignment::Left,
                         double indentLeft = 0, double indentRight = 0, const QString& key = {});
    clsTextItemCol& TextItem() { return mItems; }
    void SetTextItem(clsTextItemCol items);
    int ItemCount() const { return mItems.Count(); }
    /// By position from 1 or by key. False when there is no such item.
    bool RemoveItem(const std::variant<int, QString>& indexKey);
    /// Drops all items, and empties the headers and footers.
    void ResetItems();

    clsTextItem& Header(PageType type) { return mFrame.headers.item(type); }
    clsTextItem& Footer(PageType type) { return mFrame.footers.item(type); }
    void HeaderCopy(PageType from, PageType to) { Header(to).CopyTextItem(Header(from)); }
    void FooterCopy(PageType from, PageType to) { Footer(to).CopyTextItem(Footer(from)); }
    void SetHeader(PageType type, bool shown) { mFrame.headers.setShown(type, shown); }
    void SetFooter(PageType type, bool shown) { mFrame.footers.setShown(type, shown); }

    /// Replaces the items by the controls of `window`, each at its place on page 1. Gives the options as they came
    /// out: the alignment that was used, and the list of all controls left out.
    FormOptions FormPrint(const QWidget& window, const FormOptions& options = {});
    /// Refreshes the texts from the window that FormPrint was given.
    void FormPrint_Update(const QWidget& window);

    int Pages() { return int(layout().size()); }
    /// Page `number`, from 1.
    const Page& page(int number) { return layout().at(number - 1); }
    /// Paints a page in twips from the corner of its sheet.
    void DrawPreviewPage(QPainter& painter, int number);

    /// Prints a range of pages. With a printer number (see Printers::destinations) that printer becomes current, and
    /// `copies` takes the place of its own number of copies. A PDF file is asked for where one is needed.
    void PrintDoc(int startPage, int endPage, int copies = 1, bool collate = true,
                  std::optional<int> printerNumber = {});
    /// Shows the preview window until it is closed, where it last was for this document.
    void Preview(QWidget* parent = nullptr);

private:
    PageFrame& changeFrame();
    void CalcPageMetrics();
    const std::vector<Page>& layout();

    clsTextItemCol mItems;
    PageFrame mFrame;
    ScaleUnit mUnit = ScaleUnit::Twips;
    QPageSize mPageSize;
    int mPrintOptions = ChoosePrinter | ChooseCopies;
    QString mTitle;
    std::optional<FormPrinter> mForm;
    QByteArray mPreviewGeometry;

    std::vector<Page> mPages;
    /// The revision of the text items that mPages is for; nothing after a change of the frame.
    std::optional<quint64> mLaidOutAt;
};

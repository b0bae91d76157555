#include "zudu/printing/Printout.h"

#include "platform/base/Clock.h"
#include "platform/base/DateFormat.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Settings.h"
#include "zudu/common/Widgets.h"
#include "zudu/printing/clsPrintDocument.h"
#include "zudu/printing/engine/Markup.h"

namespace {

TextStyle plainStyle(const FontSetting& font)
{
    return {font.Name, double(font.Size)};
}

QString footerText()
{
    const Date now = Clock::now();
    const QString user = gstrUserFullName.isEmpty() ? "" : " by " + escapeMarkup(gstrUserFullName);
    return "\r\nPrinted" + user + " at " + formatDate(now, DateFormat::ShortTime) + " on " +
           formatDate(now, DateFormat::ShortDate) + "\r\nPage #pagenumber# of #pagetotal#";
}

int countPages(clsPrintDocument& document)
{
    const BusyPointer busy;
    return document.Pages();
}

} // namespace

TextStyle namesStyle()
{
    return plainStyle(setting::PrintNameFont());
}

TextStyle valuesStyle()
{
    return plainStyle(setting::PrintValueFont());
}

void applyPrintMargins(clsPrintDocument& document)
{
    document.SetScaleMode(ScaleUnit::Inches);
    document.SetMarginLeft(setting::PrintLeft());
    document.SetMarginTop(setting::PrintTop());
    document.SetMarginRight(setting::PrintRight());
    document.SetMarginBottom(setting::PrintBottom());
}

void setPrintoutFooter(clsPrintDocument& document)
{
    clsTextItem& footer = document.Footer(PageType::Every);
    footer.SetText(footerText());
    footer.setStyle(valuesStyle());
    footer.SetAlignment(TextAlignment::Centre);
    document.SetFooter(PageType::Every, true);
}

void deliver(clsPrintDocument& document, PrintOutput output, QWidget* parent)
{
    if (output == PrintOutput::Preview)
        document.Preview(parent);
    else
        document.PrintDoc(1, countPages(document));
}

QString atColumn(double indent, const QString& markup)
{
    return "<LINDENT=" + QString::number(indent) + ">" + markup + "</LINDENT>";
}

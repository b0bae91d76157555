#include "platform/desktop/Printers.h"

#include <QLocale>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <optional>

namespace {

/// In points. A file keeps a quarter of an inch clear, so that any printer can print it later.
constexpr QMarginsF fileEdge(18, 18, 18, 18);

struct Selection {
    Printer printer;
    PrinterSettings settings;
    QMarginsF edge = fileEdge;
    bool isFallback = false;
};

std::optional<QList<Printer>> replacedPrinters;
std::optional<Selection> currentSelection;

Printer pdfFile()
{
    return {.name = "PDF File", .port = "FILE:", .kind = Printer::Kind::File};
}

Printer systemPrinter(const QString& name)
{
    return {.name = name, .port = "CUPS"};
}

std::optional<Printer> defaultPrinter()
{
    const QList<Printer> printers = Printers::installed();
    if (printers.isEmpty())
        return std::nullopt;
    const qsizetype index = replacedPrinters ? 0 : printers.indexOf(systemPrinter(QPrinterInfo::defaultPrinterName()));
    return printers.value(index, printers.first());
}

PrinterAbilities fileAbilities(const QPageSize& paper)
{
    const QPageSize usual(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                     : QPageSize::A4);
    PrinterAbilities abilities{.defaults = {.paper = paper.isValid() ? paper : usual}};
    for (const auto id : {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::B5, QPageSize::Letter,
                          QPageSize::Legal, QPageSize::ExecutiveStandard})
        abilities.papers << QPageSize(id);
    if (!abilities.papers.contains(abilities.defaults.paper))
        abilities.papers << abilities.defaults.paper;
    return abilities;
}

PrinterAbilities systemAbilities(const QPrinterInfo& info)
{
    PrinterAbilities abilities = fileAbilities(info.defaultPageSize());
    if (const QList<QPageSize> papers = info.supportedPageSizes(); !papers.isEmpty())
        abilities.papers = papers;
    abilities.duplex = info.supportedDuplexModes().contains(QPrinter::DuplexLongSide);
    if (info.defaultDuplexMode() == QPrinter::DuplexLongSide)
        abilities.defaults.duplex = Duplex::LongEdge;
    else if (info.defaultDuplexMode() == QPrinter::DuplexShortSide)
        abilities.defaults.duplex = Duplex::ShortEdge;
    return abilities;
}

QMarginsF unprintableEdge(const Printer& printer, const PrinterSettings& settings)
{
    if (printer.kind == Printer::Kind::File)
        return fileEdge;
    QPrinter device(QPrinterInfo::printerInfo(printer.name));
    device.setPageSize(settings.paper);
    QPageLayout layout = device.pageLayout();
    layout.setUnits(QPageLayout::Point);
    // The widest edge all round, which holds however the driver turns a landscape page.
    const QMarginsF edge = layout.minimumMargins();
    const qreal widest = std::max({edge.left(), edge.top(), edge.right(), edge.bottom()});
    return {widest, widest, widest, widest};
}

Selection select(const Printer& printer)
{
    const PrinterSettings settings = Printers::abilities(printer).defaults;
    return {printer, settings, unprintableEdge(printer, settings)};
}

Selection& selection()
{
    if (!currentSelection) {
        const std::optional<Printer> printer = defaultPrinter();
        currentSelection = select(printer.value_or(pdfFile()));
        currentSelection->isFallback = !printer;
    }
    return *currentSelection;
}

} // namespace

QString Printer::description() const
{
    return name + " on " + (port.endsWith(':') ? port.chopped(1) : port);
}

QList<Printer> Printers::installed()
{
    if (replacedPrinters)
        return *replacedPrinters;
    QList<Printer> printers;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        printers << systemPrinter(name);
    return printers;
}

QList<Printer> Printers::destinations()
{
    return installed() << pdfFile();
}

PrinterAbilities Printers::abilities(const Printer& printer)
{
    return printer.kind == Printer::Kind::File ? fileAbilities(printer.paper)
                                               : systemAbilities(QPrinterInfo::printerInfo(printer.name));
}

Printer Printers::current()
{
    return selection().printer;
}

bool Printers::hasCurrent()
{
    return !selection().isFallback;
}

void Printers::makeCurrent(const Printer& printer)
{
    if (printer != current())
        currentSelection = select(printer);
    selection().isFallback = false;
}

PrinterSettings Printers::settings()
{
    return selection().settings;
}

void Printers::setSettings(const PrinterSettings& settings)
{
    Selection& selected = selection();
    const PrinterAbilities can = abilities(selected.printer);
    if (settings.copies >= 1)
        selected.settings.copies = settings.copies;
    if (std::ranges::any_of(can.papers, [&](const QPageSize& paper) { return paper.isEquivalentTo(settings.paper); }))
        selected.settings.paper = settings.paper;
    if (can.duplex)
        selected.settings.duplex = settings.duplex;
    selected.settings.orientation = settings.orientation;
    selected.edge = unprintableEdge(selected.printer, selected.settings);
}

QPageLayout Printers::pageLayout()
{
    const Selection& selected = selection();
    return {selected.settings.paper, selected.settings.orientation, selected.edge};
}

void Printers::replace(const QList<Printer>& printers)
{
    replacedPrinters = printers;
    currentSelection.reset();
}

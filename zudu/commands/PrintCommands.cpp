#include "zudu/commands/PrintCommands.h"

#include "ZuduComponents/session/CFolder.h"
#include "zudu/calendar/CalendarPrintout.h"
#include "zudu/calendar/DayExpansion.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Settings.h"
#include "zudu/printing/ItemPrintout.h"
#include "zudu/printing/ListPrintouts.h"
#include "zudu/printing/clsPrintDocument.h"
#include "zudu/printing/frmPrinterSetup.h"

#include <QScopeGuard>

namespace {

const QString printingError = "Printing error";

/// The captions that take the place of a contact's or task's custom field labels.
std::pair<QString, QString> customCaptions(FolderType type)
{
    if (type == FT_CONTACTS)
        return {setting::CustomField1() + ":", setting::CustomField2() + ":"};
    if (type == FT_TASKS)
        return {setting::TasksCustomField1() + ":", setting::TasksCustomField2() + ":"};
    return {};
}

FieldRows fieldsOf(const ItemRecord& item, const std::pair<QString, QString>& captions = {})
{
    std::optional<FieldRows> rows = item.GetFieldsArray(FN_SERIALIZE, captions.first, captions.second);
    if (!rows)
        throw sessionFailure();
    return std::move(*rows);
}

} // namespace

PrintCommands::PrintCommands(Actions& actions, Workspace& workspace, ShownCalendar calendar)
    : CommandGroup(actions, workspace), mCalendar(std::move(calendar))
{
    bind(ActionId("mnuFilePrinterSetup"), [this] { ShowPrinterDialog(mainWindow()); });
    bind(ActionId("mnuFilePrint"), &PrintCommands::printCurrent);
    bind(ActionId("mnuFilePrintPreview"), &PrintCommands::previewCurrent);
    bind(ActionId("mnuFilePrintSelectedItems"), [this] { printItems(false); });
    bind(ActionId("mnuFilePrintAllItems0"), [this] { printItems(true); });
    bind(ActionId("mnuFilePrintAllItems1"), &PrintCommands::printItemsList);
    bind(ActionId("mnuContactsPrintAll"), &PrintCommands::printContactList);
    bind(ActionId("mnuCalendarPrintDay"), &PrintCommands::printDay);
}

void PrintCommands::printCurrent()
{
    if (workspace().shownContent().page == ShownContent::Page::Today) {
        workspace().printTodayPage();
        return;
    }
    if (ShowPrinterDialog(mainWindow()))
        deliverCurrent(PrintOutput::Printer);
}

void PrintCommands::previewCurrent()
{
    if (workspace().shownContent().isFolder())
        deliverCurrent(PrintOutput::Preview);
}

void PrintCommands::printDay()
{
    mblnAskPrintInterval = false;
    // Also after a cancelled printer dialog, so that the next calendar printout asks for its days again.
    const auto askAgain = qScopeGuard([this] { mblnAskPrintInterval = true; });
    printCurrent();
}

void PrintCommands::deliverCurrent(PrintOutput output)
{
    const ShownContent shown = workspace().shownContent();
    if (!shown.isFolder()) {
        guarded(
            mainWindow(), "PrintCurrentItem", [&] { PrintItemDetails(mainWindow(), {}, {}, output); }, printingError);
        return;
    }
    const std::shared_ptr<CFolder> folder = shownFolder();
    if (!folder)
        return;
    if (shown.page == ShownContent::Page::Calendar)
        guarded(
            mainWindow(), "PrintEventCalendar", [&] { PrintEventCalendar(*folder, output); }, printingError);
    else
        guarded(
            mainWindow(), "PrintCurrentItem", [&] { PrintCurrentItem(*folder, output); }, printingError);
}

void PrintCommands::PrintCurrentItem(const CFolder& folder, PrintOutput output)
{
    const ItemKind& kind = itemKind(folder.ItemsType());
    FieldRows rows;
    if (const int current = rowsOf(kind.type).current) {
        // One that someone else has deleted meanwhile leaves the title alone.
        if (const ItemPtr item = kind.get(*gobjSession, current))
            rows = fieldsOf(*item, customCaptions(kind.type));
    }
    PrintItemDetails(mainWindow(), kind.plural, rows, output);
}

void PrintCommands::printItems(bool all)
{
    const std::shared_ptr<CFolder> folder = folderToPrint();
    if (!folder)
        return;
    const ItemKind& kind = itemKind(folder->ItemsType());
    const ListedItems listed = rowsOf(kind.type);
    guarded(
        mainWindow(), "PrintItems",
        [&] {
            clsPrintDocument document;
            startItemPrintout(document, kind.plural);
            for (const int id : listed.all) {
                if (!all && !listed.selected.contains(id))
                    continue;
                if (const ItemPtr item = kind.get(*gobjSession, id)) {
                    AppendItemFields(document, fieldsOf(*item));
                    appendItemSeparator(document);
                }
            }
            deliver(document, PrintOutput::Printer, mainWindow());
        },
        printingError);
}

void PrintCommands::printItemsList()
{
    const std::shared_ptr<CFolder> folder = folderToPrint();
    if (!folder)
        return;
    const ItemKind& kind = itemKind(folder->ItemsType());
    const std::optional<Items> items =
        kind.loadWithCriteria(*gobjSession, itemsListCriteria(kind.type, folder->ID(), gathersAllItems(*folder)));
    if (!items)
        throw sessionFailure();
    clsPrintDocument document;
    buildItemsList(document, kind.type, *items);
    deliver(document, PrintOutput::Printer, mainWindow());
}

void PrintCommands::printContactList()
{
    if (!ShowPrinterDialog(mainWindow()))
        return;
    const std::optional<Items> contacts = itemKind(FT_CONTACTS).loadWithCriteria(*gobjSession, contactListCriteria);
    if (!contacts)
        throw sessionFailure();
    clsPrintDocument document;
    buildContactList(document, *contacts);
    deliver(document, PrintOutput::Printer, mainWindow());
}

void PrintCommands::PrintEventCalendar(const CFolder& folder, PrintOutput output)
{
    if (folder.ItemsType() != FT_EVENTS)
        return;
    DateInterval interval{mCalendar.selectedDay(), mCalendar.selectedDay()};
    if (mblnAskPrintInterval) {
        const std::optional<DateInterval> chosen = selectInterval(mainWindow(), mCalendar.drawnDays());
        if (!chosen)
            return;
        interval = *chosen;
    }
    // Loaded once for all the days. A failure there is the session's, and has the title of one.
    std::vector<DayEntries> days;
    if (!guarded(
            mainWindow(), "PrintEventCalendar",
            [&] { days = loadDays(*gobjSession, folder.ID(), interval.start, interval.end); }, "Error"))
        return;
    clsPrintDocument document;
    buildCalendarPrintout(document, interval, days);
    deliver(document, output, mainWindow());
}

std::shared_ptr<CFolder> PrintCommands::folderToPrint() const
{
    return ShowPrinterDialog(mainWindow()) ? shownFolder() : nullptr;
}

std::shared_ptr<CFolder> PrintCommands::shownFolder() const
{
    std::shared_ptr<CFolder> folder;
    guarded(
        mainWindow(), "GetFolder", [&] { folder = loadFolder(workspace().selectedFolderID()); }, "Error");
    return folder;
}

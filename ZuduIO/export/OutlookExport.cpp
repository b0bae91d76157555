#include "ZuduIO/export/OutlookExport.h"

#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CTask.h"
#include "ZuduComponents/session/ErrorState.h"
#include "ZuduIO/OutlookTasks.h"
#include "platform/base/Text.h"
#include "platform/outlook/OutlookFolder.h"

#include <QCoreApplication>

#include <list>

namespace {

using enum OutlookText;
using enum OutlookDate;

constexpr std::pair<OutlookText, QString (CContact::*)() const> contactTexts[] = {
    {LastName, &CContact::LastName},
    {FirstName, &CContact::FirstName},
    {MiddleName, &CContact::MI},
    {CompanyName, &CContact::Company},
    {JobTitle, &CContact::JobTitle},
    {Profession, &CContact::Profession},
    {AssistantName, &CContact::AssistantName},
    {HomeAddressStreet, &CContact::Address},
    {HomeAddressCity, &CContact::City},
    {HomeAddressState, &CContact::State},
    {HomeAddressCountry, &CContact::Country},
    {HomeAddressPostalCode, &CContact::PostalCode},
    {PrimaryTelephoneNumber, &CContact::Phone},
    {HomeTelephoneNumber, &CContact::Phone},
    {MobileTelephoneNumber, &CContact::MobilePhone},
    {PersonalHomePage, &CContact::URL},
};

void fill(OutlookItem& item, const CContact& contact)
{
    for (const auto& [property, text] : contactTexts)
        item.set(property, (contact.*text)());
    item.set(Birthday, contact.BirthDate());
    item.set(Anniversary, contact.Anniversary());
}

void fill(OutlookItem& item, const CEvent& event)
{
    item.set(Start, event.StartDate());
    item.set(End, event.EndDate());
    item.setReminder(event.Reminder() > 0 ? std::optional(event.Reminder()) : std::nullopt);
    item.set(Subject, event.Text());
    item.set(Location, event.Location());
}

void fill(OutlookItem& item, const CNote& note)
{
    item.set(Body, note.Title() + "\r\n" + note.Text());
}

void fill(OutlookItem& item, const CTask& task)
{
    item.set(Subject, task.Name());
    item.set(Body, task.Description());
    item.set(StartDate, task.StartDate());
    item.set(DueDate, task.DueDate());
    item.setPercentComplete(task.Completed());
    item.set(DateCompleted, task.DateCompleted());
    for (const auto& [priority, importance] : outlookPriorities) {
        if (task.Priority() == priority)
            item.setImportance(importance);
    }
    for (const auto& [id, status] : outlookStatusIDs) {
        if (task.StatusID() == id)
            item.setStatus(status);
    }
}

/// The texts by which a record and an item match.
using Name = QStringList;

Name nameOf(const OutlookItem& item, OutlookKind kind)
{
    if (kind == OutlookKind::Contact)
        return {item.get(FirstName), item.get(LastName), item.get(MiddleName), item.get(CompanyName)};
    return {item.get(Subject)};
}

Name nameOf(const CContact& contact)
{
    return {contact.FirstName(), contact.LastName(), contact.MI(), contact.Company()};
}

Name nameOf(const ItemRecord& record)
{
    return {withLineEnds(record.displayName(), "\r\n")};
}

/// The items that a folder had before the export and that have not been overwritten yet, by name.
using Matches = QHash<Name, std::list<OutlookItem>>;

Matches itemsByName(const OutlookFolder& folder, OutlookKind kind)
{
    Matches matches;
    const std::optional<Error> unreadable = folder.forEachItem([&](const OutlookItem& item) {
        QCoreApplication::processEvents();
        matches[nameOf(item, kind)].push_back(item);
    });
    if (unreadable && kind == OutlookKind::Note)
        throw Error(*unreadable);
    return matches;
}

/// The item that a record of this name goes into, if any.
std::optional<OutlookItem> targetFor(const Name& name, IMPORTEXPORT_OUTLOOK_MODE mode, OutlookFolder& folder,
                                     Matches& matches)
{
    if (mode < IEOM_ADDALL || mode > IEOM_VORNOVEROUTLOOK)
        return std::nullopt;
    const auto found = matches.find(name);
    if (found == matches.end() || found->empty())
        return folder.createItem();
    if (mode == IEOM_OUTLOOKOVERVORN)
        return std::nullopt;
    OutlookItem first = found->front();
    found->pop_front();
    return first;
}

} // namespace

struct OutlookExport::Kind {
    OutlookKind items;
    const char* procedure;
};

OutlookExport::OutlookExport(QString directory, IMPORTEXPORT_OUTLOOK_MODE mode, Progress progress, FileMode newFiles)
    : mDirectory(std::move(directory)), mMode(mode), mProgress(std::move(progress)), mNewFiles(newFiles)
{
}

template <typename Item>
void OutlookExport::writeAll(const KeyedCollection<Item>& records, const Kind& kind) const
{
    try {
        OutlookFolder folder = OutlookFolder::openOrCreate(mDirectory, kind.items, mNewFiles);
        Matches matches = mMode == IEOM_ADDALL ? Matches() : itemsByName(folder, kind.items);
        int position = 0;
        for (const auto& record : records) {
            mProgress(position++, records.Count());
            if (std::optional<OutlookItem> item = targetFor(nameOf(*record), mMode, folder, matches)) {
                fill(*item, *record);
                folder.save(*item);
            }
        }
        folder.flush();
    } catch (const Error& error) {
        throw ProcedureError(kind.procedure, error.number(), error.description());
    }
}

void OutlookExport::write(const CContacts& contacts) const
{
    writeAll(contacts, {OutlookKind::Contact, "ExportContacts2Outlook"});
}

void OutlookExport::write(const CEvents& events) const
{
    writeAll(events, {OutlookKind::Appointment, "ExportEvents2Outlook"});
}

void OutlookExport::write(const CNotes& notes) const
{
    writeAll(notes, {OutlookKind::Note, "ExportNotes2Outlook"});
}

void OutlookExport::write(const CTasks& tasks) const
{
    writeAll(tasks, {OutlookKind::Task, "ExportTasks2Outlook"});
}

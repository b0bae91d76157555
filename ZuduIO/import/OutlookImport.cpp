#include "ZuduIO/import/OutlookImport.h"

#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CTask.h"
#include "ZuduComponents/session/CSession.h"
#include "ZuduIO/import/ImportRun.h"
#include "ZuduIO/import/OutlookFields.h"
#include "platform/outlook/OutlookFolder.h"

#include <list>

namespace {

template <typename Item>
struct Kind {
    OutlookKind items;
    const char* procedure;
    const char* noun;
    QList<QStringList> (*namesMatching)(const OutlookItem&);
    bool (CSession::*load)(KeyedCollection<Item>&, const QString&, const Values&);
    std::shared_ptr<Item> (CSession::*create)();
    bool (CSession::*remove)(int);
};

template <typename Item>
class Importer {
public:
    Importer(const Kind<Item>& kind, ImportRun& run, IMPORTEXPORT_OUTLOOK_MODE mode)
        : mKind(kind), mRun(run), mSession(run.session()), mMode(mode)
    {
    }

    void importFrom(const QString& directory)
    {
        std::optional<OutlookFolder> top;
        mRun.perform(mKind.procedure, [&] { top = OutlookFolder::open(directory, mKind.items); });
        mRun.perform(mKind.procedure + QString("Folder"), [&] {
            if (mMode == IEOM_OUTLOOKOVERVORN || mMode == IEOM_VORNOVEROUTLOOK)
                loadStoredNames();
            importTree(*top);
            if (mFailure)
                throw Error(*mFailure);
        });
    }

private:
    using IDs = std::list<int>;

    void loadStoredNames()
    {
        KeyedCollection<Item> records;
        mSession.require((mSession.*mKind.load)(records, {}, {}));
        for (const auto& record : records)
            mStored[matchName(*record)].push_back(record->ID());
    }

    void importTree(const OutlookFolder& folder)
    {
        try {
            if (const auto unreadable = folder.forEachItem([this](const OutlookItem& item) { importItem(item); }))
                mFailure = mFailure.value_or(*unreadable);
        } catch (const Error& error) {
            // The rest of this folder is left, and the other folders are still imported.
            mFailure = mFailure.value_or(error);
            return;
        }
        for (const OutlookFolder& subfolder : folder.folders())
            importTree(subfolder);
    }

    /// Null when no stored record matches.
    IDs* matchesOf(const OutlookItem& item)
    {
        for (const QStringList& name : mKind.namesMatching(item)) {
            if (const auto found = mStored.find(name); found != mStored.end() && !found->empty())
                return &*found;
        }
        return nullptr;
    }

    void importItem(const OutlookItem& item)
    {
        mRun.nextItem();
        IDs* matches = matchesOf(item);
        if (matches && mMode == IEOM_VORNOVEROUTLOOK)
            return;

        const std::shared_ptr<Item> record = (mSession.*mKind.create)();
        if (!record && mKind.items == OutlookKind::Contact)
            return mRun.countFailure(mKind.noun);
        fillFromOutlook(*mSession.require(record), item);
        if (record->IsEmpty() || !mRun.save(*record, mKind.noun) || !matches)
            return;
        // Only now, so that a record whose replacement could not be saved is kept.
        mSession.require((mSession.*mKind.remove)(matches->front()));
        matches->pop_front();
    }

    const Kind<Item>& mKind;
    ImportRun& mRun;
    CSession& mSession;
    IMPORTEXPORT_OUTLOOK_MODE mMode;
    /// The records that were there before the import and have not been replaced yet, by name.
    QHash<QStringList, IDs> mStored;
    std::optional<Error> mFailure;
};

constexpr Kind<CContact> contacts{
    OutlookKind::Contact,    "ImportContactsFromOutlook",         "contact",
    namesMatchingContact,    &CSession::LoadContactsWithCriteria, &CSession::CreateContact,
    &CSession::DeleteContact};
constexpr Kind<CEvent> events{OutlookKind::Appointment, "ImportEventsFromOutlook",         "event",
                              namesMatchingSubject,     &CSession::LoadEventsWithCriteria, &CSession::CreateEvent,
                              &CSession::DeleteEvent};
constexpr Kind<CNote> notes{OutlookKind::Note,    "ImportNotesFromOutlook",         "note",
                            namesMatchingNote,    &CSession::LoadNotesWithCriteria, &CSession::CreateNote,
                            &CSession::DeleteNote};
constexpr Kind<CTask> tasks{OutlookKind::Task,    "ImportTasksFromOutlook",         "task",
                            namesMatchingSubject, &CSession::LoadTasksWithCriteria, &CSession::CreateTask,
                            &CSession::DeleteTask};

} // namespace

void ImportContactsFromOutlook(ImportRun& run, const QString& directory, IMPORTEXPORT_OUTLOOK_MODE mode)
{
    Importer(contacts, run, mode).importFrom(directory);
}

void ImportEventsFromOutlook(ImportRun& run, const QString& directory, IMPORTEXPORT_OUTLOOK_MODE mode)
{
    Importer(events, run, mode).importFrom(directory);
}

void ImportNotesFromOutlook(ImportRun& run, const QString& directory, IMPORTEXPORT_OUTLOOK_MODE mode)
{
    Importer(notes, run, mode).importFrom(directory);
}

void ImportTasksFromOutlook(ImportRun& run, const QString& directory, IMPORTEXPORT_OUTLOOK_MODE mode)
{
    Importer(tasks, run, mode).importFrom(directory);
}

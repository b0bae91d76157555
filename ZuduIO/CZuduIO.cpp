#include "ZuduIO/CZuduIO.h"

#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CTask.h"
#include "ZuduComponents/session/CCategory.h"
#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CSession.h"
#include "ZuduIO/export/AccessExport.h"
#include "ZuduIO/export/ExportWriter.h"
#include "ZuduIO/export/OutlookExport.h"
#include "ZuduIO/import/AccessTables.h"
#include "ZuduIO/import/FieldMapImport.h"
#include "ZuduIO/import/ImportRun.h"
#include "ZuduIO/import/OutlookImport.h"
#include "ZuduIO/import/Zudu81Import.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/database/Connection.h"
#include "platform/jet/JetCatalog.h"
#include "platform/outlook/OutlookFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QIODevice>

namespace {

/// Often enough for the windows to follow, seldom enough to cost nothing.
constexpr int paintMilliseconds = 25;

/// Lets the windows paint when it is time, and once at the start.
class Painting {
public:
    void now()
    {
        if (!mLast.isValid() || mLast.hasExpired(paintMilliseconds)) {
            QCoreApplication::processEvents();
            mLast.start();
        }
    }

private:
    QElapsedTimer mLast;
};

/// The formats that makeExportWriter knows.
bool writesRows(EXPORT_FILE_FORMAT format)
{
    return format == EXP_FORMAT_TEXT || format == EXP_FORMAT_CSV || format == EXP_FORMAT_HTML ||
           format == EXP_FORMAT_XML;
}

QString writerSuffix(EXPORT_FILE_FORMAT format)
{
    switch (format) {
    case EXP_FORMAT_CSV:
        return "CSV";
    case EXP_FORMAT_HTML:
        return "HTML";
    case EXP_FORMAT_XML:
        return "XML";
    default:
        return "Text";
    }
}

/// No other kind of source is read.
Error unreadable(IMPORT_FILE_FORMAT format)
{
    return {errorNumber::invalidArgument, QString("Sources of the format %1 cannot be read").arg(format)};
}

bool readsAccess(IMPORT_FILE_FORMAT format)
{
    return format == IMP_MDB || format == IMP_MDBVORN;
}

/// The previous version's importer of a kind of folder, and its name; none where that version had no such data.
struct Zudu81Importer {
    QString procedure;
    std::function<void(ImportRun&, const QString& fileName)> run;
};

std::optional<Zudu81Importer> zudu81Importer(FolderType type, IMPORT_FILE_FORMAT format)
{
    const auto withoutFile = [](void (*importer)(ImportRun&)) {
        return [importer](ImportRun& run, const QString&) { importer(run); };
    };
    if (format == IMP_ZUDU81CONTACTS && type == FT_CONTACTS)
        return Zudu81Importer{"ImportContactsFromZudu81", ImportContactsFromZudu81};
    if (format != IMP_ZUDU81)
        return std::nullopt;
    switch (type) {
    case FT_TASKS:
        return Zudu81Importer{"ImportTasksFromZudu81", withoutFile(ImportTasksFromZudu81)};
    case FT_EVENTS:
        return Zudu81Importer{"ImportEventsFromZudu81", withoutFile(ImportEventsFromZudu81)};
    case FT_ALARMS:
        return Zudu81Importer{"ImportAlarmsFromZudu81", withoutFile(ImportAlarmsFromZudu81)};
    default:
        return std::nullopt;
    }
}

} // namespace

/// The object's lookups, as the export columns and the field-map import ask for them.
class CZuduIO::Lookups final : public NameLookups, public IDLookups {
public:
    explicit Lookups(CZuduIO& io) : mIO(io) {}

    QString GetCategoryName(int id) override { return mIO.GetCategoryName(id); }
    QString GetStatusName(int id) override { return mIO.GetStatusName(id); }
    QString GetContactName(int id) override { return mIO.GetContactName(id); }
    int GetCategoryID(const QString& name) override { return mIO.GetCategoryID(name); }
    int GetStatusID(const QString& text) override { return mIO.GetStatusID(text); }

private:
    CZuduIO& mIO;
};

CZuduIO::CZuduIO() = default;
CZuduIO::~CZuduIO() = default;

void CZuduIO::AddFieldMap(const QString& destination, const QString& source)
{
    if (mFieldMap.size() >= size_t(fieldMapCapacity))
        throw Error(errorNumber::outOfRange, QString("A field map holds no more than %1 pairs").arg(fieldMapCapacity));
    mFieldMap.push_back({destination, source});
}

bool CZuduIO::Connect2Session(std::shared_ptr<CSession> session)
{
    return trap("Connect2Session", [&] {
        if (!session)
            throw Error(errorNumber::noObject, "There is no data session");
        mSession = std::move(session);
    });
}

CSession& CZuduIO::session() const
{
    if (!mSession)
        throw Error(errorNumber::noObject, "There is no data session");
    return *mSession;
}

QString CZuduIO::OutlookDirectory() const
{
    return outlookDirectory(mOutlookDirectory);
}

bool CZuduIO::ExportFolder2File(const CFolder& folder, const QString& fileName, EXPORT_FILE_FORMAT format,
                                IMPORTEXPORT_OUTLOOK_MODE mode)
{
    return attempt("ExportFolder2File", [&] {
        switch (folder.ItemsType()) {
        case FT_CONTACTS:
            return exportItems(folder, fileName, format, mode, &CSession::LoadContacts4Folder,
                               &CSession::LoadContactsWithCriteria);
        case FT_TASKS:
            return exportItems(folder, fileName, format, mode, &CSession::LoadTasks4Folder,
                               &CSession::LoadTasksWithCriteria);
        case FT_Notes:
            return exportItems(folder, fileName, format, mode, &CSession::LoadNotes4Folder,
                               &CSession::LoadNotesWithCriteria);
        case FT_EVENTS:
            return exportItems(folder, fileName, format, mode, &CSession::LoadEvents4Folder,
                               &CSession::LoadEventsWithCriteria);
        case FT_ALARMS:
            return exportItems(folder, fileName, format, mode, &CSession::LoadAlarms4Folder,
                               &CSession::LoadAlarmsWithCriteria);
        }
        return false;
    });
}

template <typename Item>
bool CZuduIO::exportItems(const CFolder& folder, const QString& fileName, EXPORT_FILE_FORMAT format,
                          IMPORTEXPORT_OUTLOOK_MODE mode, bool (CSession::*loadFolder)(KeyedCollection<Item>&, int),
                          bool (CSession::*loadAll)(KeyedCollection<Item>&, const QString&, const Values&))
{
    CSession& data = session();
    KeyedCollection<Item> items;
    const bool everyFolder = folder.ID() == 0 || folder.IsAllTasksFolder() || folder.IsAllEventsFolder();
    if (!(everyFolder ? (data.*loadAll)(items, {}, {}) : (data.*loadFolder)(items, folder.ID()))) {
        record(data.GetErrorProcedure(), Error(data.GetErrorCode(), "CSession->" + data.GetErrorDescription()));
        return false;
    }
    if (format == EXP_FORMAT_OUTLOOK)
        return exportToOutlook(items, mode);
    const ExportKind& kind = exportKind(folder.ItemsType());
    if (format == EXP_FORMAT_ACCESS) {
        std::vector<const ItemRecord*> records;
        records.reserve(size_t(items.Count()));
        for (const std::shared_ptr<Item>& item : items)
            records.push_back(item.get());
        return exportToAccess(kind, records, fileName);
    }
    if (!writesRows(format))
        return false;

    const ExportStyle style = exportStyle(format);
    Lookups names(*this);
    return trap("Export" + kind.plural + "2" + writerSuffix(format), [&] {
        replaceFile(
            fileName,
            [&](QIODevice& device) {
                const std::unique_ptr<ExportWriter> writer = makeExportWriter(format, device);
                QStringList headers;
                for (const ExportColumn& column : kind.columns)
                    headers += columnHeader(kind, column, style);
                writer->begin(kind, headers);
                Painting painting;
                std::vector<ExportValue> values(kind.columns.size());
                int position = 0;
                for (const std::shared_ptr<Item>& item : items) {
                    painting.now();
                    mExportCompletionPercent = roundToInt(position++ * 100.0 / items.Count());
                    for (size_t i = 0; i < kind.columns.size(); ++i)
                        values[i] = formatCell(kind.columns[i].value(*item, names), kind.columns[i], style);
                    writer->row(values);
                }
                writer->end();
            },
            data.database().copyMode());
    });
}

/// Alarms have no Outlook folder.
template <typename Item>
bool CZuduIO::exportToOutlook(const KeyedCollection<Item>& items, IMPORTEXPORT_OUTLOOK_MODE mode)
{
    if constexpr (requires(const OutlookExport& writer) { writer.write(items); })
        return trap("ExportFolder2File", [&] {
            const auto progress = [&, painting = Painting()](int position, int count) mutable {
                painting.now();
                mExportCompletionPercent = roundToInt(position * 100.0 / count);
            };
            OutlookExport(OutlookDirectory(), mode, progress, session().database().copyMode()).write(items);
        });
    return false;
}

bool CZuduIO::exportToAccess(const ExportKind& kind, const std::vector<const ItemRecord*>& items,
                             const QString& fileName)
{
    // As CreateMDBFile makes it, but named only once the table is in it: a run cut short leaves no file behind.
    std::unique_ptr<JetCatalog> catalog;
    if (!trap("CreateMDBFile", [&] {
            catalog = std::make_unique<JetCatalog>(fileName, QString(), JetCatalog::Naming::WhenFinished,
                                                   session().database().copyMode());
        }))
        return false;
    return trap("Export" + kind.plural + "2MDB", [&] {
        AccessLayout layout = accessLayout(kind);
        layout.table.rows.reserve(items.size());
        Painting painting;
        Lookups names(*this);
        int position = 0;
        for (const ItemRecord* item : items) {
            painting.now();
            mExportCompletionPercent = roundToInt(position++ * 100.0 / double(items.size()));
            JetRow& row = layout.table.rows.emplace_back();
            row.reserve(layout.sources.size());
            for (const size_t source : layout.sources)
                row.push_back(accessValue(kind.columns[source].value(*item, names)));
        }
        catalog->append(std::move(layout.table));
        catalog->finish();
    });
}

bool CZuduIO::CreateMDBFile(const QString& FileName, const QString& Password, std::unique_ptr<JetCatalog>& catMDB)
{
    catMDB.reset();
    return trap("CreateMDBFile", [&] { catMDB = std::make_unique<JetCatalog>(FileName, Password); });
}

bool CZuduIO::ImportFile2Folder(const CFolder& folder, const QString& fileName, IMPORT_FILE_FORMAT format,
                                IMPORTEXPORT_OUTLOOK_MODE mode)
{
    ClearError();
    mImportCompletionPercent.reset();
    if (format == IMP_OUTLOOK)
        return importFromOutlook(folder, mode);
    return importSource(folder, fileName, format);
}

bool CZuduIO::importFromOutlook(const CFolder& folder, IMPORTEXPORT_OUTLOOK_MODE mode)
{
    using Importer = void (*)(ImportRun&, const QString&, IMPORTEXPORT_OUTLOOK_MODE);
    Importer importer = nullptr;
    switch (folder.ItemsType()) {
    case FT_CONTACTS:
        importer = ImportContactsFromOutlook;
        break;
    case FT_EVENTS:
        importer = ImportEventsFromOutlook;
        break;
    case FT_Notes:
        importer = ImportNotesFromOutlook;
        break;
    case FT_TASKS:
        importer = ImportTasksFromOutlook;
        break;
    case FT_ALARMS:
        record(fieldMapImporterName(FT_ALARMS),
               Error(errorNumber::invalidArgument, "Alarms cannot be imported from Outlook"));
        return false;
    default:
        return true;
    }
    ImportTally tally;
    const bool imported = trap("ImportFile2Folder", [&] {
        ImportRun run(session(), folder.ID(), tally);
        importer(run, OutlookDirectory(), mode);
    });
    mImportedItemsNo += tally.handled;
    mErrorsItemsNo += tally.failed;
    mImportError += tally.errorLines;
    return imported;
}

QStringList CZuduIO::sourceFieldNames(const QString& fileName, IMPORT_FILE_FORMAT format)
{
    if (format == IMP_ZUDU81 || format == IMP_ZUDU81CONTACTS)
        return {};
    if (format == IMP_MDB)
        return accessFieldNames(fileName);
    if (format == IMP_MDBVORN) {
        QStringList names;
        for (const JetColumn& column : readZudu81Calendar(fileName).columns)
            names += column.name;
        return names;
    }
    if (format != IMP_TEXT && format != IMP_CSV)
        throw unreadable(format);
    return delimitedFieldNames(fileName, format == IMP_TEXT ? '\t' : ',');
}

bool CZuduIO::importSource(const CFolder& folder, const QString& fileName, IMPORT_FILE_FORMAT format)
{
    const FolderType type = folder.ItemsType();
    ImportTally tally;
    const auto import = [&](const QString& procedure, const std::function<void(ImportRun&)>& importer) {
        const bool imported = trap(procedure, [&] {
            ImportRun run(session(), folder.ID(), tally, [this](int percent) { mImportCompletionPercent = percent; });
            run.perform(procedure, [&] { importer(run); });
        });
        mImportedItemsNo += tally.handled;
        mErrorsItemsNo += tally.failed;
        mImportError += tally.errorLines;
        return imported;
    };

    if (format == IMP_ZUDU81 || format == IMP_ZUDU81CONTACTS) {
        if (const std::optional<Zudu81Importer> importer = zudu81Importer(type, format))
            return import(importer->procedure, [&](ImportRun& run) { importer->run(run, fileName); });
        // The kind's own importer, which has no source to read.
        const QString importer = fieldMapImporterName(type);
        if (!importer.isEmpty())
            record(importer, Error(errorNumber::noObject, "There is no source to import from"));
        return importer.isEmpty();
    }

    Painting painting;
    SourceTable source;
    if (readsAccess(format)) {
        if (!trap("OpenSourceRecordset",
                  [&] { source = format == IMP_MDB ? readAccessTable(fileName) : readZudu81Calendar(fileName); }))
            return false;
    } else if (format == IMP_TEXT || format == IMP_CSV) {
        if (!trap("TXTRsInitialize", [&] {
                source = readDelimitedText(fileName, format == IMP_TEXT ? '\t' : ',', [&] { painting.now(); });
            }))
            return false;
    } else {
        record("OpenSourceRecordset", unreadable(format));
        return false;
    }

    const QString importer = fieldMapImporterName(type);
    if (importer.isEmpty())
        return true;
    Lookups ids(*this);
    return import(importer, [&](ImportRun& run) { importRows(run, type, source, mFieldMap, ids); });
}

const CCategories* CZuduIO::categories()
{
    if (!mCategories) {
        mCategories.emplace();
        mCategoriesFilled = mSession && mSession->LoadCategoriesWithCriteria(*mCategories);
    }
    return mCategoriesFilled ? &*mCategories : nullptr;
}

const CTags* CZuduIO::statuses()
{
    if (!mStatuses) {
        mStatuses.emplace();
        mStatusesFilled = mSession && mSession->LoadTaskStatusList(*mStatuses);
    }
    return mStatusesFilled ? &*mStatuses : nullptr;
}

int CZuduIO::GetCategoryID(const QString& name)
{
    if (const CCategories* list = categories())
        for (const std::shared_ptr<CCategory>& category : *list)
            if (category->Name() == name)
                return category->ID();
    return -1;
}

int CZuduIO::GetStatusID(const QString& text)
{
    if (const CTags* list = statuses())
        for (const std::shared_ptr<CTag>& status : *list)
            if (status->Text == text)
                return status->ID;
    return -1;
}

QString CZuduIO::GetCategoryName(int id)
{
    if (id < 0)
        return {};
    const CCategories* list = categories();
    const std::shared_ptr<CCategory> category = list ? list->find(id) : nullptr;
    return category ? category->Name() : QString();
}

QString CZuduIO::GetStatusName(int id)
{
    if (id <= 0)
        return {};
    const CTags* list = statuses();
    const std::shared_ptr<CTag> status = list ? list->find(id) : nullptr;
    return status ? status->Text : QString();
}

QString CZuduIO::GetContactName(int id)
{
    if (id < 1 || !mSession)
        return {};
    const std::shared_ptr<CContact> contact = mSession->GetContact(id);
    return contact ? contact->FullName() : QString();
}

Date CZuduIO::IsValidDate(Date date)
{
    return date >= Date::of(1800, 1, 1) && date <= Date::of(3000, 1, 1) ? date : Date();
}

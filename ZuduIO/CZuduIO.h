#pragma once

#include "ZuduComponents/session/Collections.h"
#include "ZuduComponents/session/ErrorState.h"
#include "ZuduIO/FieldMap.h"
#include "ZuduIO/FileFormats.h"
#include "ZuduIO/OutlookMode.h"
#include "platform/base/Date.h"
#include "platform/database/Value.h"

#include <memory>
#include <optional>
#include <vector>

class CFolder;
class CSession;
class ItemRecord;
class JetCatalog;
struct ExportKind;

/// One export of a folder to a file, or one import of a file into a folder: the dialogs make one object per run.
///
/// Failures come back as a false result and the last error; only AddFieldMap throws. A run lets the windows paint now
/// and then, and holds no lock meanwhile, but nothing keeps a second run from starting in between: callers keep to
/// one at a time. An import commits its items in batches; what it saved before a failure stays saved.
class CZuduIO final : public ErrorState {
public:
    /// The most pairs that a field map holds.
    static constexpr int fieldMapCapacity = 101;

    CZuduIO();
    ~CZuduIO() override;

    // Counters of the imports that this object ran. Nothing here resets them.
    int ImportedItemsNo() const { return mImportedItemsNo; }
    void SetImportedItemsNo(int count) { mImportedItemsNo = count; }
    /// Of those, the items that could not be saved.
    int ErrorsItemsNo() const { return mErrorsItemsNo; }
    void SetErrorsItemsNo(int count) { mErrorsItemsNo = count; }
    /// One line for each item that could not be saved.
    QString ImportError() const { return mImportError; }
    void SetImportError(const QString& text) { mImportError = text; }
    /// The share of the items written before the present one; never 100.
    int ExportCompletionPercent() const { return mExportCompletionPercent; }
    void SetExportCompletionPercent(int percent) { mExportCompletionPercent = percent; }
    /// The share of the items of the running import begun before the present one, once the source has told how many
    /// there are; none before, and none from a source that does not tell, such as the Outlook folders. Never 100.
    std::optional<int> ImportCompletionPercent() const { return mImportCompletionPercent; }

    /// Pairs a field of the import source with a destination such as "Last Name". Throws past fieldMapCapacity pairs.
    void AddFieldMap(const QString& destination, const QString& source);

    /// The directory that holds the Outlook default folders; empty stands for the usual one in the local data folder.
    void SetOutlookDirectory(const QString& directory) { mOutlookDirectory = directory; }
    /// The directory that an Outlook export or import uses.
    QString OutlookDirectory() const;

    bool Connect2Session(std::shared_ptr<CSession> session);
    void DisconnectFromSession() { mSession.reset(); }

    /// Writes the items of the folder, or of all folders of its kind when its ID is 0, or when it is "All Tasks" or
    /// "All Events". An existing file is replaced only once the new one is complete; an Access export never replaces
    /// one, and fails instead. A format that has no writer here gives false with no error.
    bool ExportFolder2File(const CFolder& folder, const QString& fileName, EXPORT_FILE_FORMAT format,
                           IMPORTEXPORT_OUTLOOK_MODE mode = IEOM_ADDALL);
    /// Imports through the field map into the folder. A folder without items of its own imports nothing and succeeds.
    bool ImportFile2Folder(const CFolder& folder, const QString& fileName, IMPORT_FILE_FORMAT format,
                           IMPORTEXPORT_OUTLOOK_MODE mode = IEOM_ADDALL);

    /// The field names of an import source, as an import names them: "_Empty0" for a field without a name, "Phone2"
    /// for the second field named "Phone" when it is the third one. Throws.
    static QStringList sourceFieldNames(const QString& fileName, IMPORT_FILE_FORMAT format);

    // Lookups, from lists read once per object. Names match exactly, in letter case and blanks; nothing is created.
    /// -1 for none.
    int GetCategoryID(const QString& name);
    int GetStatusID(const QString& text);
    /// Empty for none.
    QString GetCategoryName(int id);
    QString GetStatusName(int id);
    QString GetContactName(int id);

    /// The date, or the zero date when it lies outside 1 January 1800 to 1 January 3000.
    static Date IsValidDate(Date date);

    /// Creates an Access file without tables, with the password unless it is empty, and hands it over in `catMDB`;
    /// null after a failure. The name and the password are taken as they are: no character in them is special. An
    /// existing file is never replaced.
    bool CreateMDBFile(const QString& FileName, const QString& Password, std::unique_ptr<JetCatalog>& catMDB);

private:
    class Lookups;

    template <typename Item>
    bool exportItems(const CFolder& folder, const QString& fileName, EXPORT_FILE_FORMAT format,
                     IMPORTEXPORT_OUTLOOK_MODE mode, bool (CSession::*loadFolder)(KeyedCollection<Item>&, int),
                     bool (CSession::*loadAll)(KeyedCollection<Item>&, const QString&, const Values&));
    template <typename Item>
    bool exportToOutlook(const KeyedCollection<Item>& items, IMPORTEXPORT_OUTLOOK_MODE mode);
    bool exportToAccess(const ExportKind& kind, const std::vector<const ItemRecord*>& items, const QString& fileName);
    bool importSource(const CFolder& folder, const QString& fileName, IMPORT_FILE_FORMAT format);
    bool importFromOutlook(const CFolder& folder, IMPORTEXPORT_OUTLOOK_MODE mode);
    CSession& session() const;
    const CCategories* categories();
    const CTags* statuses();

    std::shared_ptr<CSession> mSession;
    int mImportedItemsNo = 0;
    int mErrorsItemsNo = 0;
    QString mImportError;
    int mExportCompletionPercent = 0;
    std::optional<int> mImportCompletionPercent;
    FieldMap mFieldMap;
    QString mOutlookDirectory;
    std::optional<CCategories> mCategories;
    bool mCategoriesFilled = false;
    std::optional<CTags> mStatuses;
    bool mStatusesFilled = false;
};

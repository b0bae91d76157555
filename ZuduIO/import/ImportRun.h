#pragma once

#include "platform/database/Transaction.h"

#include <QElapsedTimer>

#include <functional>
#include <optional>

class CSession;
class ItemRecord;

/// What imports have done so far.
struct ImportTally {
    /// The items that were handled, saved or not.
    int handled = 0;
    int failed = 0;
    /// One for each save that failed.
    QString errorLines;
};

/// What every importer does with its items: saves them into one folder, in batches, and counts them.
///
/// The windows get their turn between two batches, when no lock is held. Items count once their batch is committed.
class ImportRun {
public:
    /// `progress` hears the share of the expected items begun, in percent, before each item.
    ImportRun(CSession& session, int folderID, ImportTally& tally, std::function<void(int percent)> progress = {});
    ImportRun(const ImportRun&) = delete;
    ImportRun& operator=(const ImportRun&) = delete;
    ~ImportRun();

    /// Runs an importer. What it has saved is committed even when it stops with a failure, which is passed on as a
    /// ProcedureError under `procedure`.
    void perform(const QString& procedure, const std::function<void()>& importer);

    CSession& session() const { return mSession; }

    /// How many items are to come, where the importer knows it beforehand.
    void expectItems(qsizetype count) { mExpected = count; }
    /// To be called before each item is read or created.
    void nextItem();
    /// A failure is counted, and gets the line of countFailure; one into a folder that is gone stops the run.
    bool save(ItemRecord& item, const char* noun);
    /// Counts an item that failed, such as one that the session would not create, with the line "Error importing
    /// `noun` `name`: " and the session's last error.
    void countFailure(const char* noun, const QString& name = {});

private:
    /// Keeps the pages of a whole batch in memory, as long as the run lasts.
    void widenCache();
    void commitBatch();

    CSession& mSession;
    int mFolderID;
    ImportTally& mTally;
    ImportTally mBatchTally;
    std::optional<Transaction> mBatch;
    QElapsedTimer mBatchAge;
    std::function<void(int)> mProgress;
    qsizetype mExpected = 0;
    qsizetype mBegun = 0;
    /// The connection's page cache as it was before, given back at the end.
    std::optional<int> mUsualCacheSize;
};

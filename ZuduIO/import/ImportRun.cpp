#include "ZuduIO/import/ImportRun.h"

#include "ZuduComponents/records/ItemRecord.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/base/Error.h"
#include "platform/base/Numbers.h"
#include "platform/database/Connection.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace {

/// Long enough to make the wait for the disk a small part, short enough for the windows and for other users.
constexpr int batchMilliseconds = 100;

/// The engine keeps 2 MiB of the file's pages by default. A batch into a file of 100,000 contacts changes and reads
/// more: the engine then writes changed pages out before the commit, waiting for the disk once more, and reads pages
/// again. Such a batch needed 16 MiB.
constexpr int batchCacheKiB = 32 * 1024;

} // namespace

ImportRun::ImportRun(CSession& session, int folderID, ImportTally& tally, std::function<void(int percent)> progress)
    : mSession(session), mFolderID(folderID), mTally(tally), mProgress(std::move(progress))
{
}

ImportRun::~ImportRun()
{
    try {
        if (mUsualCacheSize)
            mSession.database().execute(QString("PRAGMA cache_size = %1").arg(*mUsualCacheSize));
    } catch (const std::exception&) {
        // The larger cache costs memory only, until the file is closed.
    }
}

void ImportRun::perform(const QString& procedure, const std::function<void()>& importer)
{
    std::optional<Error> failure;
    for (const std::function<void()>& step : {importer, {[this] { commitBatch(); }}}) {
        try {
            step();
        } catch (const std::exception&) {
            failure = failure.value_or(Error::current());
        }
    }
    if (failure)
        throw ProcedureError(procedure, failure->number(), failure->description());
}

void ImportRun::nextItem()
{
    if (mBegun == 0)
        widenCache();
    if (mProgress && mExpected > 0)
        mProgress(roundToInt(double(std::min(mBegun, mExpected)) * 100.0 / double(mExpected)));
    ++mBegun;
    if (mBatch && !mBatchAge.hasExpired(batchMilliseconds))
        return;
    commitBatch();
    QCoreApplication::processEvents();
    mBatch.emplace(mSession.database());
    mBatchAge.start();
}

bool ImportRun::save(ItemRecord& item, const char* noun)
{
    item.SetFolderID(mFolderID);
    if (item.Save()) {
        ++mBatchTally.handled;
        return true;
    }
    // Every later item would fail the same way.
    if (!mSession.database().hasRows("SELECT 1 FROM Folders WHERE FLD_ID=?", {mFolderID}))
        throw Error(mSession.GetErrorCode(), mSession.GetErrorDescription());
    countFailure(noun, item.displayName());
    return false;
}

void ImportRun::countFailure(const char* noun, const QString& name)
{
    ++mBatchTally.handled;
    ++mBatchTally.failed;
    mBatchTally.errorLines += QString("Error importing %1 %2: %3\r\n").arg(noun, name, mSession.GetEntireErrorDesc());
}

void ImportRun::widenCache()
{
    Connection& database = mSession.database();
    // A size below zero is in KiB, one above in pages.
    const int cacheSize = database.queryInteger("PRAGMA cache_size").value_or(0);
    const qint64 pageSize = database.queryInteger("PRAGMA page_size").value_or(0);
    const qint64 cacheKiB = cacheSize < 0 ? -qint64(cacheSize) : cacheSize * pageSize / 1024;
    if (cacheKiB >= batchCacheKiB)
        return;
    database.execute(QString("PRAGMA cache_size = %1").arg(-batchCacheKiB));
    mUsualCacheSize = cacheSize;
}

void ImportRun::commitBatch()
{
    const ImportTally batch = std::exchange(mBatchTally, {});
    const QScopeGuard endBatch([this] { mBatch.reset(); });
    if (mBatch)
        mBatch->commit();
    mTally.handled += batch.handled;
    mTally.failed += batch.failed;
    mTally.errorLines += batch.errorLines;
}

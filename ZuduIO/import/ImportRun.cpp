#include "ZuduIO/import/ImportRun.h"

#include "ZuduComponents/records/ItemRecord.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/base/Numbers.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace {

/// Long enough to make the wait for the disk a small part, short enough for the windows and for other users.
constexpr int batchMilliseconds = 100;

} // namespace

ImportRun::ImportRun(CSession& session, int folderID, ImportTally& tally, std::function<void(int percent)> progress)
    : mSession(session), mFolderID(folderID), mTally(tally), mProgress(std::move(progress))
{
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
    countFailure(noun, item.displayName());
    return false;
}

void ImportRun::countFailure(const char* noun, const QString& name)
{
    ++mBatchTally.handled;
    ++mBatchTally.failed;
    mBatchTally.errorLines += QString("Error importing %1 %2: %3\r\n").arg(noun, name, mSession.GetEntireErrorDesc());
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

#include "platform/database/Transaction.h"

Transaction::Transaction(Connection& connection, Connection::Intent intent) : mConnection(connection), mIntent(intent)
{
    mConnection.begin(intent);
}

Transaction::~Transaction()
{
    // A rollback would make every cache on the connection stale.
    if (mIsOpen && mIntent == Connection::ToRead)
        endQuietly(&Connection::commit);
    if (mIsOpen)
        endQuietly(&Connection::rollback);
}

void Transaction::commit()
{
    mConnection.commit();
    mIsOpen = false;
}

void Transaction::endQuietly(void (Connection::*end)()) noexcept
{
    try {
        (mConnection.*end)();
        mIsOpen = false;
    } catch (const std::exception&) {
        // The failure that led here is the one to report, and the journal undoes what a failed rollback leaves.
    }
}

#pragma once

#include "platform/database/Connection.h"

/// A transaction that is rolled back at the end of its scope unless it was committed. It nests inside a running one.
///
/// With Connection::ToRead it makes several queries see one state of the file, and needs no commit.
class Transaction {
public:
    explicit Transaction(Connection& connection, Connection::Intent intent = Connection::ToWrite);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    void endQuietly(void (Connection::*end)()) noexcept;

    Connection& mConnection;
    Connection::Intent mIntent;
    bool mIsOpen = true;
};

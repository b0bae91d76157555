#pragma once

/// The numbers of the database's own failures. Those that any file can have are in errorNumber.
namespace databaseError {
constexpr int statement = 3000; ///< the engine rejected the SQL
constexpr int notConnected = 3001;
constexpr int wrongPassword = 3002;
constexpr int locked = 3003;
constexpr int damaged = 3004;
constexpr int constraint = 3005; ///< a text is too long for its column, or a key is taken
constexpr int noSuchColumn = 3006;
constexpr int noRow = 3007;
constexpr int transaction = 3008;
constexpr int inUse = 3009;
} // namespace databaseError

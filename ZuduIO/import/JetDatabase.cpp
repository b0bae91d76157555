#include "ZuduIO/import/JetDatabase.h"

#include "ZuduComponents/session/Passwords.h"
#include "ZuduComponents/session/Schema.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/database/Connection.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Sql.h"
#include "platform/database/TableLayout.h"
#include "platform/database/Transaction.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

/// Holds the fingerprint of the Jet file that a database was made from.
const QString originTable = "_ConvertedFrom";

Column::Type storedType(JetType type)
{
    switch (type) {
    case JetType::Boolean:
    case JetType::Byte:
    case JetType::Integer:
    case JetType::Long:
        return Column::Integer;
    case JetType::Currency:
    case JetType::Single:
    case JetType::Double:
    case JetType::Decimal:
        return Column::Real;
    case JetType::DateTime:
        return Column::DateTime;
    case JetType::Binary:
    case JetType::Ole:
        return Column::Bytes;
    default:
        return Column::Text;
    }
}

/// A key is named like CNT_ID. One whose values are not unique stays a plain column, so that no row is lost.
bool isKey(const JetTable& table, size_t column)
{
    static const QRegularExpression keyName("^[A-Z]+_ID$", QRegularExpression::CaseInsensitiveOption);
    if (!keyName.match(table.columns[column].name).hasMatch() ||
        storedType(table.columns[column].type) != Column::Integer)
        return false;
    QSet<int> ids;
    for (const JetRow& row : table.rows) {
        if (const int* id = std::get_if<int>(&row[column]))
            ids.insert(*id);
    }
    return ids.size() == std::ssize(table.rows);
}

std::vector<Column> storedColumns(const JetTable& table)
{
    std::vector<Column> columns;
    bool hasKey = false;
    for (size_t i = 0; i < table.columns.size(); ++i) {
        columns.push_back({table.columns[i].name, storedType(table.columns[i].type), 0, !hasKey && isKey(table, i)});
        hasKey = hasKey || columns.back().isKey;
    }
    return columns;
}

Value storedValue(const JetValue& value)
{
    return std::visit(
        []<typename Held>(const Held& held) {
            if constexpr (std::is_same_v<Held, std::monostate>)
                return Value();
            else
                return Value(held);
        },
        value);
}

QString textOf(const JetValue& value)
{
    const auto* text = std::get_if<QString>(&value);
    return text ? *text : QString();
}

void hashPasswords(JetTable& users)
{
    const size_t column = users.indexOf("USR_Password");
    for (JetRow& user : users.rows)
        user[column] = hashPassword(textOf(user[column]));
}

void copyTable(const JetTable& table, Connection& database)
{
    createTable(database, table.name, storedColumns(table));
    const QString marks = QStringList(std::ssize(table.columns), "?").join(',');
    const QString insert = "INSERT INTO " + sqlName(table.name) + " VALUES (" + marks + ')';
    Values values(table.columns.size());
    for (const JetRow& row : table.rows) {
        std::ranges::transform(row, values.begin(), storedValue);
        database.execute(insert, values);
    }
}

} // namespace

JetDatabase::JetDatabase(QString path, QString password)
    : mPath(std::move(path)), mPassword(std::move(password)), mReader(mPath, mPassword)
{
}

std::optional<DatabaseInfo> JetDatabase::info() const
{
    const JetTable* definition = mReader.definition("_VersionInfo");
    if (!definition)
        return std::nullopt;
    const JetTable table = mReader.read(*definition);
    const size_t version = table.indexOf("VI_Version");
    const size_t type = table.indexOf("VI_Type");
    return table.rows.empty() ? DatabaseInfo()
                              : DatabaseInfo{textOf(table.rows[0][version]), textOf(table.rows[0][type])};
}

void JetDatabase::convertTo(const QString& path) const
{
    Connection::create(path, mPassword, [&](Connection& database) {
        Transaction transaction(database);
        copyTable({originTable, {{"Fingerprint", JetType::Binary}}, {{fingerprint()}}}, database);
        for (const JetTable& definition : mReader.definitions()) {
            JetTable table = mReader.read(definition);
            if (equalsIgnoringCase(table.name, u"Users"))
                hashPasswords(table);
            copyTable(table, database);
        }
        createIndexes(database);
        transaction.commit();
    });
}

QString JetDatabase::convertBeside() const
{
    int number = 1;
    while (QFileInfo::exists(pathBeside(number)))
        ++number;
    convertTo(pathBeside(number));
    return pathBeside(number);
}

std::optional<QString> JetDatabase::earlierConversion() const
{
    for (int number = 1; QFileInfo::exists(pathBeside(number)); ++number) {
        try {
            Connection database(pathBeside(number), mPassword, Connection::ReadOnly);
            if (database.hasRows("SELECT 1 FROM " + originTable + " WHERE Fingerprint = ?", {fingerprint()}))
                return database.path();
        } catch (const Error& error) {
            // Any other failure means that it is some other file of that name.
            if (error.number() == databaseError::locked)
                throw;
        }
    }
    return std::nullopt;
}

QString JetDatabase::pathBeside(int number) const
{
    const QFileInfo file(mPath);
    const QString mark = number == 1 ? " (converted)" : QString(" (converted %1)").arg(number);
    return file.dir().filePath(file.completeBaseName() + mark + ".mdb");
}

QByteArray JetDatabase::fingerprint() const
{
    return QCryptographicHash::hash(readFile(mPath), QCryptographicHash::Sha256);
}

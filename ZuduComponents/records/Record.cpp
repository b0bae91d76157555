#include "ZuduComponents/records/Record.h"

#include "ZuduComponents/records/RecordAccess.h"
#include "platform/base/Clock.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Sql.h"

#include <algorithm>

namespace {

bool isBlank(const FieldValue& value)
{
    if (const int* number = std::get_if<int>(&value))
        return *number < 1;
    if (const Date* date = std::get_if<Date>(&value))
        return date->isZero();
    return std::get<QString>(value).isEmpty();
}

bool isEmptyText(const FieldValue& value)
{
    return std::holds_alternative<QString>(value) && isBlank(value);
}

Value toDatabase(const FieldValue& value)
{
    return std::visit([](const auto& content) { return Value(content); }, value);
}

} // namespace

void Record::ResetFlagsX(bool modified, bool isNew)
{
    mIsModified = modified;
    mIsNew = isNew;
}

bool Record::IsEmpty() const
{
    return std::ranges::all_of(mTable->fields, [this](const RecordField& field) {
        return field.is(RecordField::Incidental) || isBlank(value(field));
    });
}

void Record::GetValuesFromRS(const Recordset& row)
{
    RowReader(*mTable, row).read(*this);
}

bool Record::Refresh()
{
    return session().trap(procedure("Refresh"), [&] {
        const Recordset row = records::queryOne(session(), *mTable, mID);
        if (row.atEnd())
            rowVanished();
        GetValuesFromRS(row);
    });
}

bool Record::Save(IfChanged ifChanged)
{
    const QString name = procedure("Save");
    return session().attempt(name, [&] {
        // Its update would write the columns that it did not read, empty, over those of the row.
        if (mReadInPart)
            throw Error(errorNumber::invalidArgument,
                        "A record read in part for a list cannot be saved: read it whole");
        if (checksRights())
            session().refuseViewer(name);

        const bool staysNew = mIsNew && !isRowDue();
        const Undo undo = checkpoint();
        try {
            // The write lock is taken first, so that nobody can change the rows between the look and the write.
            Transaction transaction(session().database());
            if (ifChanged == IfChanged::Refuse)
                refuseChangedRows();
            store();
            transaction.commit();
        } catch (...) {
            undo();
            throw;
        }
        mIsNew = staysNew;
        mIsModified = false;
    });
}

std::optional<FieldRows> Record::GetFieldsArray(FieldType type, const QString& custom1, const QString& custom2) const
{
    switch (type) {
    case FN_DATABASE:
        return databaseRows();
    case FN_SERIALIZE:
        return displayRows({custom1, custom2});
    }
    return FieldRows();
}

FieldValue Record::value(const RecordField& field) const
{
    return std::visit([this](auto member) { return FieldValue(this->*member); }, field.member);
}

void Record::setValue(const RecordField& field, const FieldValue& value)
{
    std::visit([&]<typename Type>(Type Record::*member) { assign(this->*member, std::get<Type>(value)); },
               field.member);
}

void Record::store()
{
    if (isRowDue())
        writeRow(Clock::now());
}

bool Record::rowChanged() const
{
    if (mIsNew || !mRowPrint)
        return false;
    const Recordset row = records::queryOne(session(), *mTable, mID);
    return !row.atEnd() && RowReader(*mTable, row).print(mPrintedFields) != *mRowPrint;
}

Record::Undo Record::checkpoint()
{
    return [this, id = mID, print = mRowPrint] {
        mID = id;
        mRowPrint = print;
    };
}

void Record::refuseChangedRows() const
{
    if (isRowDue() && rowChanged())
        throw changedMeanwhile();
}

Error Record::changedMeanwhile()
{
    return {sessionError::changedMeanwhile, "The data was modified by another user since it was read"};
}

Error Record::deletedMeanwhile(const QString& what)
{
    return {databaseError::noRow, QString("This %1 was deleted by another user.").arg(what)};
}

FieldRows Record::displayRows(const QStringList& captions) const
{
    FieldRows rows;
    int captioned = 0;
    for (const RecordField& field : mTable->fields) {
        if (field.label.isEmpty())
            continue;
        const QString caption = field.is(RecordField::Captioned) ? captions.value(captioned++) : QString();
        rows.push_back({caption.isEmpty() ? field.label : caption,
                        field.display ? field.display(*this, value(field)) : fieldText(value(field))});
    }
    return rows;
}

bool Record::isRowDue() const
{
    return mIsModified || (mIsNew && mTable->key.drawn == RecordTable::AtCreation);
}

void Record::writeRow(Date now)
{
    if (!mIsNew) {
        if (executeWithFields(mTable->update, now, false) == 0)
            rowVanished();
        return;
    }
    if (mTable->key.drawn == RecordTable::OnFirstSave)
        mID = drawID();
    insertRow(now);
}

void Record::insertRow(Date now)
{
    executeWithFields(mTable->insert, now, true);
}

int Record::drawID()
{
    return session().drawID(mTable->key.sequence);
}

QString Record::procedure(const char* operation) const
{
    return mTable->className + '.' + operation;
}

CSession& Record::session() const
{
    if (!mSession)
        throw Error(errorNumber::noObject, mTable->className + " has no session");
    return *mSession;
}

QString Record::displayText(const QStringList& captions) const
{
    QString text;
    for (const FieldRow& row : displayRows(captions))
        text += row.label + row.text + "\r\n";
    return text;
}

FieldValue Record::storedValue(const RecordField& field, Date now) const
{
    if (field.is(RecordField::Stamp))
        return now;
    if (field.is(RecordField::Trimmed))
        return std::get<QString>(value(field)).trimmed();
    return value(field);
}

int Record::executeWithFields(const QString& sql, Date now, bool emptyAsNull)
{
    Values values;
    values.reserve(mTable->fields.size() + 1);
    RowPrint print;
    for (const RecordField& field : mTable->fields) {
        const FieldValue stored = storedValue(field, now);
        const bool isNull = emptyAsNull && isEmptyText(stored) && !field.is(RecordField::NeverNull);
        values.push_back(isNull ? Value() : toDatabase(stored));
        print.add(field, stored);
    }
    values.emplace_back(mID);
    const int written = session().database().execute(sql, values);
    if (written > 0) {
        mRowPrint = print.value();
        mPrintedFields.clear();
    }
    return written;
}

void Record::RowPrint::add(const RecordField& field, const FieldValue& value, bool withStamps)
{
    if (field.is(RecordField::Stamp) && !withStamps)
        return;
    const size_t content = std::visit(
        []<typename Type>(const Type& held) {
            if constexpr (std::is_same_v<Type, Date>)
                return qHash(held.seconds());
            else
                return qHash(held);
        },
        value);
    mHash = qHashMulti(mHash, value.index(), content);
}

FieldRows Record::databaseRows() const
{
    const Date now = Clock::now();
    FieldRows rows;
    for (const RecordField& field : mTable->fields) {
        const FieldValue stored = storedValue(field, now);
        rows.push_back({field.column, isEmptyText(stored) ? QString() : sqlLiteral(toDatabase(stored))});
    }
    return rows;
}

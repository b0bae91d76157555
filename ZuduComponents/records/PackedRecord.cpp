#include "ZuduComponents/records/PackedRecord.h"

#include <algorithm>
#include <cstring>

namespace {

bool isText(const RecordField& field)
{
    return std::holds_alternative<QString Record::*>(field.member);
}

template <typename Number>
void put(char16_t* at, Number number)
{
    std::memcpy(at, &number, sizeof number);
}

template <typename Number>
Number take(const char16_t* at)
{
    Number number;
    std::memcpy(&number, at, sizeof number);
    return number;
}

constexpr int numberUnits = sizeof(qint64) / sizeof(char16_t);
constexpr int endUnits = sizeof(quint32) / sizeof(char16_t);

} // namespace

PackedRecord::Shape::Shape(const RecordTable& table, std::shared_ptr<CSession> session,
                           std::shared_ptr<Record> (*make)(), std::vector<int> fields, std::vector<bool> printed)
    : table(table), session(std::move(session)), make(make), fields(std::move(fields)), printed(std::move(printed)),
      mPlaceOf(table.fields.size(), -1)
{
    int lastText = -1;
    for (const int field : this->fields) {
        mPlaceOf[size_t(field)] = int(mPlaces.size());
        mPlaces.push_back(mFixedUnits);
        const bool text = isText(table.fields[field]);
        mStarts.push_back(text ? lastText : -1);
        if (text)
            lastText = mFixedUnits;
        mFixedUnits += text ? endUnits : numberUnits;
    }
}

PackedRecord::PackedRecord(std::shared_ptr<const Shape> shape, int id, size_t print, std::span<const FieldValue> values)
    : mShape(std::move(shape)), mID(id), mPrint(print)
{
    qsizetype units = mShape->mFixedUnits;
    for (const FieldValue& value : values) {
        if (const auto* text = std::get_if<QString>(&value))
            units += text->size();
    }
    mBlock = std::make_unique_for_overwrite<char16_t[]>(size_t(units));
    char16_t* const block = mBlock.get();
    quint32 end = quint32(mShape->mFixedUnits);
    for (size_t place = 0; place < values.size(); ++place) {
        char16_t* const at = block + mShape->mPlaces[place];
        if (const auto* text = std::get_if<QString>(&values[place])) {
            std::memcpy(block + end, text->utf16(), size_t(text->size()) * sizeof(char16_t));
            end += quint32(text->size());
            put(at, end);
        } else if (const auto* date = std::get_if<Date>(&values[place])) {
            put(at, date->seconds());
        } else {
            put(at, qint64(std::get<int>(values[place])));
        }
    }
}

FieldValue PackedRecord::value(size_t place) const
{
    const RecordField::Member& member = mShape->table.fields[mShape->fields[place]].member;
    if (std::holds_alternative<QString Record::*>(member)) {
        const std::u16string_view text = textAt(place);
        return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
    }
    const qint64 number = take<qint64>(mBlock.get() + mShape->mPlaces[place]);
    if (std::holds_alternative<Date Record::*>(member))
        return Date().addSeconds(number);
    return int(number);
}

std::optional<FieldValue> PackedRecord::value(const RecordField& field) const
{
    const int place = mShape->mPlaceOf[size_t(&field - mShape->table.fields.data())];
    return place < 0 ? std::nullopt : std::optional(value(size_t(place)));
}

std::u16string_view PackedRecord::textAt(size_t place) const
{
    const char16_t* const block = mBlock.get();
    const int before = mShape->mStarts[place];
    const quint32 start = before < 0 ? quint32(mShape->mFixedUnits) : take<quint32>(block + before);
    const quint32 end = take<quint32>(block + mShape->mPlaces[place]);
    return {block + start, end - start};
}

std::shared_ptr<Record> PackedRecord::unpack() const
{
    std::shared_ptr<Record> record = mShape->make();
    unpackInto(*record);
    return record;
}

void PackedRecord::unpackInto(Record& record) const
{
    if (record.Session() != mShape->session)
        record.SetSession(mShape->session);
    for (size_t place = 0; place < mShape->fields.size(); ++place) {
        const RecordField::Member& member = mShape->table.fields[mShape->fields[place]].member;
        if (const auto* text = std::get_if<QString Record::*>(&member)) {
            // Into the text's own buffer where it has one, so that a record filled row after row allocates nothing.
            QString& into = record.**text;
            const std::u16string_view from = textAt(place);
            into.resize(qsizetype(from.size()));
            std::copy(from.begin(), from.end(), reinterpret_cast<char16_t*>(into.data()));
            continue;
        }
        FieldValue stored = value(place);
        std::visit([&]<typename Type>(Type Record::*field) { record.*field = std::move(std::get<Type>(stored)); },
                   member);
    }
    record.mID = mID;
    record.mIsNew = false;
    record.mIsModified = false;
    record.mRowPrint = mPrint;
    record.mPrintedFields = mShape->printed;
    record.mReadInPart = true;
    record.loaded();
}

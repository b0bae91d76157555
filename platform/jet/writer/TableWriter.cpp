#include "platform/jet/writer/TableWriter.h"

#include "platform/base/Error.h"
#include "platform/jet/JetBytes.h"
#include "platform/jet/writer/RowEncoder.h"

#include <algorithm>
#include <numeric>

namespace jet {

namespace {

constexpr quint32 definitionMark = 0x659;
constexpr int definitionOffset = 8;
constexpr int maxColumns = 255;
constexpr int maxIndexColumns = 10;

void appendName(QByteArray& bytes, const QString& name)
{
    append<quint16>(bytes, 2 * name.size());
    appendText(bytes, name);
}

/// The positions of columns or indexes, in their own order or in that of their names.
template <typename Named>
std::vector<int> positions(const std::vector<Named>& list, bool byName)
{
    std::vector<int> order(list.size());
    std::iota(order.begin(), order.end(), 0);
    if (byName)
        std::ranges::sort(order, {}, [&](int position) { return list[position].name.toUpper(); });
    return order;
}

int sizeField(const JetColumn& column)
{
    switch (column.type) {
    case JetType::Boolean:
        return 1;
    case JetType::Binary:
        return 510;
    case JetType::Text:
        return 2 * std::max(column.width, 1);
    default:
        return fixedSize(column.type);
    }
}

class TableWriter {
public:
    TableWriter(PageFile& file, int definitionPage, const JetTable& table, const std::vector<Index>& indexes)
        : mFile(file), mDefinitionPage(definitionPage), mTable(table), mIndexes(indexes), mEncoder(file, table.columns),
          mData(file, definitionPage), mMaps(file, 0)
    {
    }

    void write()
    {
        writeRowsAndIndexes();
        describeTable();
        describeColumns();
        describeIndexes();
        describeLongValues();
        storeDefinition();
    }

private:
    bool isSystemTable() const { return !mIndexes.empty(); }

    void writeRowsAndIndexes()
    {
        std::vector<RowPointer> pointers;
        for (const JetRow& row : mTable.rows)
            pointers.push_back(mData.add(mEncoder.encode(row)));
        for (const Index& index : mIndexes)
            mLeaves.push_back(writeIndexLeaf(mFile, mDefinitionPage, index, mTable, pointers));
    }

    void appendMapOf(const std::vector<int>& pages) { append<quint32>(mDefinition, mMaps.add(mFile.usageMap(pages))); }

    void describeTable()
    {
        append<quint32>(mDefinition, 0); // the length, once it is known
        append<quint32>(mDefinition, definitionMark);
        append<quint64>(mDefinition, mTable.rows.size());
        append<quint32>(mDefinition, 1);
        mDefinition.append(12, '\0').append(isSystemTable() ? 'S' : 'N');
        append<quint16>(mDefinition, mTable.columns.size());
        append<quint16>(mDefinition, std::ranges::count_if(mTable.columns, isVariable, &JetColumn::type));
        append<quint16>(mDefinition, mTable.columns.size());
        append<quint32>(mDefinition, mIndexes.size());
        append<quint32>(mDefinition, mIndexes.size());
        appendMapOf(mData.pages());
        appendMapOf(mData.pages().empty() ? std::vector<int>() : std::vector{mData.pages().back()});
        for (const IndexLeaf& leaf : mLeaves) {
            append<quint32>(mDefinition, 0);
            append<quint64>(mDefinition, leaf.distinctKeys);
        }
    }

    void describeColumns()
    {
        const std::vector<int> order = positions(mTable.columns, isSystemTable());
        for (const int number : order)
            describeColumn(number);
        for (const int number : order)
            appendName(mDefinition, mTable.columns[number].name);
    }

    void describeColumn(int number)
    {
        int variablesBefore = 0;
        int fixedBytesBefore = 0;
        for (int before = 0; before < number; ++before) {
            variablesBefore += isVariable(mTable.columns[before].type) ? 1 : 0;
            fixedBytesBefore += fixedSize(mTable.columns[before].type);
        }
        const JetColumn& column = mTable.columns[number];
        const bool holdsAccount = isSystemTable() && (column.name == "Owner" || column.name == "SID");

        mDefinition.append(char(column.type));
        append<quint32>(mDefinition, definitionMark);
        append<quint16>(mDefinition, number);
        append<quint16>(mDefinition, variablesBefore);
        append<quint16>(mDefinition, isSystemTable() ? 0 : number);
        append<quint32>(mDefinition, 0x409); // sort order
        append<quint8>(mDefinition, (isVariable(column.type) ? 0x02 : 0x03) | (isSystemTable() ? 0x10 : 0) |
                                        (holdsAccount ? 0x20 : 0));
        mDefinition.append(5, '\0');
        append<quint16>(mDefinition, fixedSize(column.type) > 0 ? fixedBytesBefore : 0);
        append<quint16>(mDefinition, sizeField(column));
    }

    void describeIndexes()
    {
        for (const int number : positions(mIndexes, false))
            describePhysicalIndex(mIndexes[number], mLeaves[number]);
        const std::vector<int> order = positions(mIndexes, true);
        for (const int number : order)
            describeLogicalIndex(number);
        for (const int number : order)
            appendName(mDefinition, mIndexes[number].name);
    }

    void describePhysicalIndex(const Index& index, const IndexLeaf& leaf)
    {
        append<quint32>(mDefinition, 0x783);
        for (size_t slot = 0; slot < maxIndexColumns; ++slot) {
            const bool isUsed = slot < index.columns.size();
            append<quint16>(mDefinition, isUsed ? index.columns[slot] : 0xFFFF);
            append<quint8>(mDefinition, isUsed); // ascending
        }
        appendMapOf({leaf.page});
        append<quint64>(mDefinition, leaf.page);
        mDefinition.append(char(index.flags)).append(5, '\0');
    }

    void describeLogicalIndex(int number)
    {
        append<quint32>(mDefinition, definitionMark);
        append<quint32>(mDefinition, number);
        append<quint32>(mDefinition, number);
        mDefinition.append(QByteArray::fromHex("00 FFFFFFFF 00000000 0404")); // part of no relationship
        mDefinition.append(char(mIndexes[number].isPrimary)).append(4, '\0');
    }

    void describeLongValues()
    {
        for (const auto& [column, pages] : mEncoder.longValuePages()) {
            append<quint16>(mDefinition, column);
            appendMapOf(pages.pages());
            appendMapOf({});
        }
        append<quint16>(mDefinition, 0xFFFF);
    }

    void storeDefinition()
    {
        put<quint32>(mDefinition.data(), definitionOffset + mDefinition.size());
        QByteArrayView rest = mDefinition;
        for (int number = mDefinitionPage; number != 0;) {
            const qsizetype size = std::min<qsizetype>(rest.size(), pageSize - definitionOffset);
            const int next = size < rest.size() ? mFile.appendPage(PageType::Definition) : 0;
            char* page = mFile.page(number);
            put<quint16>(page + 2, std::max<qsizetype>(pageSize - 2 * definitionOffset - size, 0));
            put<quint32>(page + 4, next);
            std::ranges::copy(rest.first(size), page + definitionOffset);
            rest = rest.sliced(size);
            number = next;
        }
    }

    PageFile& mFile;
    int mDefinitionPage;
    const JetTable& mTable;
    const std::vector<Index>& mIndexes;
    RowEncoder mEncoder;
    RowPages mData;
    RowPages mMaps;
    std::vector<IndexLeaf> mLeaves;
    QByteArray mDefinition;
};

} // namespace

void writeTable(PageFile& file, int definitionPage, const JetTable& table, const std::vector<Index>& indexes)
{
    if (table.columns.empty() || table.columns.size() > maxColumns)
        throw Error(errorNumber::invalidArgument, QString("An Access table has 1 to %1 columns.").arg(maxColumns));
    TableWriter(file, definitionPage, table, indexes).write();
}

} // namespace jet

// kestrova-jet-dump: reads an Access file with libmdb on behalf of JetReader. See platform/jet/JetDump.h.
//
// Anything amiss ends the process at once, and what libmdb allocates for the file goes with the process.

#include "platform/jet/JetDump.h"

// clang-format off
#include <glib.h> // first, because mdbtools.h would include it with C linkage
#include <mdbtools.h>
// clang-format on

#include <sys/resource.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int rowStartMask = 0x1FFF;
constexpr std::uint32_t longValueSizeMask = 0x3FFFFFFF;
constexpr int decimalSize = 17;
constexpr int guidSize = 16;

void require(bool condition)
{
    if (!condition)
        std::_Exit(EXIT_FAILURE);
}

void limit(int resource, std::int64_t value)
{
    rlimit limits{};
    require(getrlimit(resource, &limits) == 0);
    limits.rlim_cur = limits.rlim_max = std::min(limits.rlim_max, rlim_t(value));
    require(setrlimit(resource, &limits) == 0);
}

/// The fields for JetReader. They take over standard output, on which libmdb prints remarks of its own.
class Output {
public:
    explicit Output(std::int64_t maxSize) : mStream(fdopen(dup(STDOUT_FILENO), "w")), mRoom(maxSize)
    {
        require(mStream && std::freopen("/dev/null", "w", stdout) && std::freopen("/dev/null", "w", stderr));
        std::setvbuf(mStream, mBuffer.data(), _IOFBF, mBuffer.size());
    }

    void field(std::string_view bytes)
    {
        size(std::uint32_t(bytes.size()));
        write(bytes.data(), bytes.size());
    }
    void number(int value) { field(std::to_string(value)); }
    void null() { size(jet::nullField); }
    void close() { require(std::fclose(mStream) == 0); }

private:
    void size(std::uint32_t value) { write(&value, sizeof value); }

    void write(const void* bytes, size_t count)
    {
        mRoom -= std::int64_t(count);
        require(mRoom >= 0 && (count == 0 || fwrite_unlocked(bytes, count, 1, mStream) == 1));
    }

    std::FILE* mStream;
    std::int64_t mRoom;
    std::array<char, 65'536> mBuffer{};
};

class Dumper {
public:
    Dumper(const char* path, std::int64_t fileSize, Output& output)
        : mFile(mdb_open(path, MDB_NOFLAGS)), mFileSize(fileSize), mOutput(output)
    {
        require(mFile != nullptr);
        if (!IS_JET3(mFile))
            mFile->iconv_in = iconv_open("UTF-8", "UTF-16LE"); // libmdb's own converter loses surrogate pairs
        // Every file lists its system tables, so an empty catalog is a damaged one.
        require(mdb_read_catalog(mFile, MDB_TABLE) && mFile->num_catalog > 0);
    }

    void dumpDefinitions()
    {
        for (unsigned i = 0; i < mFile->num_catalog; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mFile->catalog, i));
            if (mdb_is_user_table(entry))
                dumpDefinition(*openTable(entry));
        }
    }

    void dumpRows(const char* name)
    {
        MdbTableDef* table = openTable(mdb_get_catalogentry_by_name(mFile, name));
        mdb_rewind_table(table);
        unsigned count = 0;
        while (mdb_fetch_row(table)) {
            require(++count <= table->num_rows);
            dumpRow(*table);
        }
        require(count == table->num_rows); // to libmdb a missing page is just the end of the table
    }

private:
    static MdbTableDef* openTable(MdbCatalogEntry* entry)
    {
        MdbTableDef* table = entry ? mdb_read_table(entry) : nullptr;
        require(table && mdb_read_columns(table) && table->num_cols > 0 && table->num_cols <= MDB_MAX_COLS);
        return table;
    }

    static MdbColumn& columnOf(const MdbTableDef& table, unsigned index)
    {
        return *static_cast<MdbColumn*>(g_ptr_array_index(table.columns, index));
    }

    void dumpDefinition(const MdbTableDef& table)
    {
        mOutput.field(table.name);
        mOutput.number(int(table.num_cols));
        for (unsigned i = 0; i < table.num_cols; ++i) {
            const MdbColumn& column = columnOf(table, i);
            mOutput.field(column.name);
            mOutput.number(column.col_type);
            mOutput.number(column.col_type != MDB_TEXT ? 0 : column.col_size / (IS_JET3(mFile) ? 1 : 2));
        }
    }

    /// From the raw fields, because bound columns cut long texts and do not tell Null from empty.
    void dumpRow(MdbTableDef& table)
    {
        int start = 0;
        size_t size = 0;
        std::vector<MdbField> fields(table.num_cols);
        require(mdb_find_row(mFile, int(table.cur_row) - 1, &start, &size) == 0);
        require(mdb_crack_row(&table, start & rowStartMask, size, fields.data()) >= 0);
        for (unsigned i = 0; i < table.num_cols; ++i)
            dumpValue(columnOf(table, i), fields[i]);
    }

    void dumpValue(MdbColumn& column, const MdbField& field)
    {
        if (column.col_type == MDB_BOOL)
            return mOutput.field({field.is_null ? "\0" : "\1", 1});
        if (field.is_null)
            return mOutput.null();

        require(field.start >= 0 && field.siz >= 0 && field.start + field.siz <= mFile->fmt->pg_size);
        const std::string_view bytes(static_cast<const char*>(field.value), field.siz);
        switch (column.col_type) {
        case MDB_TEXT:
            return mOutput.field(toUtf8(bytes));
        case MDB_MEMO:
            return mOutput.field(toUtf8(longValue(column, bytes)));
        case MDB_OLE:
            return mOutput.field(longValue(column, bytes));
        case MDB_REPID:
            require(field.siz == guidSize);
            return ownedText(mdb_uuid_to_string(mFile->pg_buf, field.start));
        case MDB_NUMERIC:
            require(field.siz == decimalSize);
            return ownedText(mdb_numeric_to_string(mFile, field.start, column.col_scale, column.col_prec));
        default:
            return mOutput.field(bytes);
        }
    }

    void ownedText(char* text)
    {
        mOutput.field(text);
        g_free(text);
    }

    std::string toUtf8(std::string_view stored) const
    {
        if (stored.empty())
            return {};
        std::string text(3 * stored.size() + 4, '\0');
        text.resize(mdb_unicode2ascii(mFile, stored.data(), stored.size(), text.data(), text.size()));
        return text;
    }

    std::string longValue(MdbColumn& column, std::string_view field)
    {
        if (field.empty())
            return {};
        require(field.size() >= MDB_MEMO_OVERHEAD);
        std::string head(field.substr(0, MDB_MEMO_OVERHEAD));
        const size_t size = std::uint32_t(mdb_get_int32(head.data(), 0)) & longValueSizeMask;
        require(std::int64_t(size) <= mFileSize);

        std::string value;
        column.bind_ptr = mPiece.data();
        for (size_t count = mdb_ole_read(mFile, &column, head.data(), mPiece.size()); count > 0;) {
            require(count <= mPiece.size());
            value.append(mPiece.data(), count);
            count = value.size() < size ? mdb_ole_read_next(mFile, &column, head.data()) : 0;
        }
        column.bind_ptr = nullptr;
        require(value.size() == size);
        return value;
    }

    MdbHandle* mFile;
    std::int64_t mFileSize;
    Output& mOutput;
    std::array<char, MDB_PGSIZE> mPiece{};
};

} // namespace

int main(int argc, char** argv)
{
    require(argc == 2 || argc == 3);
    std::error_code failure;
    const auto fileSize = std::int64_t(std::filesystem::file_size(argv[1], failure));
    require(!failure);

    constexpr std::int64_t megabyte = 1 << 20;
    limit(RLIMIT_CORE, 0);
    limit(RLIMIT_CPU, jet::dumpSeconds(fileSize));
    limit(RLIMIT_AS, 256 * megabyte + 8 * fileSize);
    unsetenv("MDBICONV"); // would select another encoding than UTF-8

    Output output(megabyte + 32 * fileSize);
    Dumper dumper(argv[1], fileSize, output);
    if (argc == 2)
        dumper.dumpDefinitions();
    else
        dumper.dumpRows(argv[2]);
    output.close();
    return EXIT_SUCCESS;
}

#include "platform/jet/JetReader.h"

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/jet/JetBytes.h"
#include "platform/jet/JetDump.h"
#include "platform/jet/JetHeader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>

namespace {

Error damageIn(const QString& path)
{
    return {errorNumber::badFileFormat, QString("The Access file '%1' is damaged.").arg(path)};
}

/// The helper's output, field by field.
class Fields {
public:
    Fields(QByteArray output, QString path) : mOutput(std::move(output)), mRest(mOutput), mPath(std::move(path)) {}

    bool atEnd() const { return mRest.isEmpty(); }
    QString nextText() { return QString::fromUtf8(take(nextSize())); }
    int nextNumber() { return take(nextSize()).toInt(); }

    JetValue nextValue(JetType type)
    {
        const quint32 size = nextSize();
        return size == jet::nullField ? JetValue() : decode(type, take(size));
    }

private:
    quint32 nextSize() { return qFromUnaligned<quint32>(take(sizeof(quint32)).data()); }

    QByteArrayView take(qsizetype size)
    {
        if (size > mRest.size())
            throw damageIn(mPath);
        return std::exchange(mRest, mRest.sliced(size)).first(size);
    }

    template <typename Number>
    Number number(QByteArrayView bytes) const
    {
        if (bytes.size() != sizeof(Number))
            throw damageIn(mPath);
        return qFromLittleEndian<Number>(bytes.data());
    }

    JetValue decode(JetType type, QByteArrayView bytes) const
    {
        switch (type) {
        case JetType::Boolean:
            return number<quint8>(bytes) != 0;
        case JetType::Byte:
            return int(number<quint8>(bytes));
        case JetType::Integer:
            return int(number<qint16>(bytes));
        case JetType::Long:
            return number<qint32>(bytes);
        case JetType::Currency:
            return double(number<qint64>(bytes)) / 10'000;
        case JetType::Single: // by way of its digits, or 0.1 would become 0.100000001490116
            return QByteArray::number(number<float>(bytes), 'g', 7).toDouble();
        case JetType::Double:
            return number<double>(bytes);
        case JetType::Decimal:
            return bytes.toDouble();
        case JetType::DateTime:
            if (const auto date = jet::dateOfSerial(number<double>(bytes)))
                return *date;
            throw damageIn(mPath);
        case JetType::Text:
        case JetType::Memo:
        case JetType::Guid:
            return QString::fromUtf8(bytes);
        case JetType::Binary:
        case JetType::Ole:
            return bytes.toByteArray();
        }
        throw damageIn(mPath);
    }

    QByteArray mOutput;
    QByteArrayView mRest;
    QString mPath;
};

JetTable nextDefinition(Fields& fields)
{
    JetTable table{fields.nextText()};
    for (int left = fields.nextNumber(); left > 0; --left)
        table.columns.push_back({fields.nextText(), JetType(fields.nextNumber()), fields.nextNumber()});
    return table;
}

} // namespace

bool isJetFile(const QString& path)
{
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) && JetHeader::read(file.read(jet::pageSize));
}

void refuseLaterAccessFormat(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !JetHeader::isLaterAccessFormat(file.read(jet::pageSize)))
        return;
    throw Error(errorNumber::badFileFormat,
                QString("'%1' is in the format of Access 2007 and later (.accdb), which cannot be read. Open it in "
                        "Access and save it as an Access 2002-2003 database (.mdb), then use that file.")
                    .arg(QFileInfo(path).absoluteFilePath()));
}

JetReader::JetReader(const QString& path, const QString& password)
    : mPath(QFileInfo(path).absoluteFilePath()), mFileSize(QFileInfo(path).size())
{
    const QByteArray start = readFile(path, jet::pageSize);
    refuseLaterAccessFormat(path);
    const auto header = JetHeader::read(start);
    if (!header)
        throw Error(errorNumber::badFileFormat, QString("'%1' is not an Access file.").arg(mPath));
    if (mFileSize % header->pageSize() != 0)
        throw damageIn(mPath);
    if (!header->password().isEmpty() && header->password() != password)
        throw Error(errorNumber::permissionDenied, QString("Not a valid password for '%1'.").arg(mPath));

    for (Fields fields(dump({mPath}), mPath); !fields.atEnd();)
        mDefinitions.push_back(nextDefinition(fields));
    std::ranges::sort(mDefinitions, {}, [](const JetTable& table) { return table.name.toCaseFolded(); });
}

const JetTable* JetReader::definition(const QString& name) const
{
    const auto found =
        std::ranges::find_if(mDefinitions, [&](const JetTable& table) { return equalsIgnoringCase(table.name, name); });
    return found == mDefinitions.end() ? nullptr : &*found;
}

JetTable JetReader::read(const JetTable& definition) const
{
    JetTable table{definition.name, definition.columns};
    for (Fields fields(dump({mPath, table.name}), mPath); !fields.atEnd() && !table.columns.empty();) {
        JetRow& row = table.rows.emplace_back();
        row.reserve(table.columns.size());
        for (const JetColumn& column : table.columns)
            row.push_back(fields.nextValue(column.type));
    }
    return table;
}

QByteArray JetReader::dump(const QStringList& arguments) const
{
    QProcess helper;
    helper.start(QCoreApplication::applicationDirPath() + "/kestrova-jet-dump", arguments, QIODevice::ReadOnly);
    if (!helper.waitForStarted()) {
        throw Error(errorNumber::fileNotFound, QString("Access files are read by '%1', which cannot be started: %2")
                                                   .arg(helper.program(), helper.errorString()));
    }

    // The helper limits its own processor time and memory; what is left to guard against is a stalled network share.
    if (!helper.waitForFinished(int(15'000 * jet::dumpSeconds(mFileSize)))) {
        helper.kill();
        helper.waitForFinished();
        throw Error(errorNumber::inputOutput, QString("Reading the Access file '%1' takes too long.").arg(mPath));
    }
    if (helper.exitStatus() != QProcess::NormalExit || helper.exitCode() != 0)
        throw damageIn(mPath);
    return helper.readAllStandardOutput();
}

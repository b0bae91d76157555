#include "ZuduComponents/records/CAttachement.h"

#include "ZuduComponents/session/CSession.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/database/Connection.h"
#include "platform/database/DatabaseError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using enum RecordField::Trait;

namespace {

Error missingRow()
{
    return {databaseError::noRow, "No attachement found"};
}

bool isTaken(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

/// False when the name is taken. An existing file is never opened: it is not ours.
bool createPrivateFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QFile::WriteOnly | QFile::NewOnly, QFile::ReadOwner | QFile::WriteOwner) && isTaken(path))
        return false;
    if (file.isOpen() && file.write(content) == content.size() && file.flush()) {
        // A network file system may report a failed write only when the file is closed.
        file.close();
        if (file.error() == QFileDevice::NoError)
            return true;
    }

    const QString reason = file.errorString();
    file.remove();
    throw Error(errorNumber::inputOutput, QString("Cannot write %1: %2").arg(path, reason));
}

} // namespace

const RecordTable CAttachement::table{
    "CAttachement",
    "Attachements",
    {"ATC_ID", sequence::attachement, RecordTable::OnFirstSave},
    {
        {"ATC_Name", &CAttachement::mName, "Name:", NeverNull},
        {"ATC_DocType", &CAttachement::mDocType, "Document type:", NeverNull},
        {"ATC_Description", &CAttachement::mDescription, "Description:", NeverNull},
        {"ATC_FileName", &CAttachement::mFileName, "File name:", NeverNull},
    },
};

bool CAttachement::Cache2File()
{
    return session().attempt(procedure("Cache2File"), [&] {
        if (ID() < 1)
            return;
        const std::optional<QByteArray> content = storedContent(IsNew() ? mContentID : ID());
        if (!content)
            throw missingRow();

        QString path = mCacheFileName;
        if (!path.isEmpty())
            QFile::remove(path);
        while (path.isEmpty() || !createPrivateFile(path, *content))
            path = GetNewCacheFileName();
        mCacheFileName = path;
    });
}

QString CAttachement::GetNewCacheFileName() const
{
    const QString extension = DocType().removeIf([](QChar letter) { return !letter.isLetterOrNumber(); });
    const QDir folder(privateTemporaryFolder());
    for (int number = 1;; ++number) {
        QString path = folder.filePath(QString("zudu%1.%2").arg(number).arg(extension));
        if (!isTaken(path))
            return path;
    }
}

void CAttachement::loaded()
{
    mContentID = ID();
    mContentFileName = mFileName;
    mCacheFileName.clear();
    mCached = false;
}

void CAttachement::store()
{
    if (!isRowDue())
        return;
    const bool hasOtherFile = mFileName != mContentFileName;
    const bool keepsContent = !IsNew() && !hasOtherFile;
    SubRecord::store();
    if (keepsContent || IsEmpty())
        return;

    std::optional<QByteArray> content = hasOtherFile ? std::nullopt : storedContent(mContentID);
    if (!content)
        content = readFile(mFileName);
    session().database().execute("UPDATE Attachements SET ATC_Content=? WHERE ATC_ID=?", {*content, ID()});
    loaded();
}

void CAttachement::rowVanished()
{
    throw missingRow();
}

std::optional<QByteArray> CAttachement::storedContent(int id) const
{
    const Recordset row = session().database().query("SELECT ATC_Content FROM Attachements WHERE ATC_ID=?", {id});
    return row.atEnd() ? std::nullopt : std::optional(row.bytes(0));
}

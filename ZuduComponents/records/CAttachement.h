#pragma once

#include "ZuduComponents/records/SubRecord.h"

/// A file stored with an alarm. Its bytes stay in the database until Cache2File asks for them.
class CAttachement final : public SubRecord {
public:
    static const RecordTable table;

    CAttachement() : SubRecord(table) {}

    RECORD_PROPERTY(QString, Name)
    /// The file name's extension, without the dot.
    RECORD_PROPERTY(QString, DocType)
    RECORD_PROPERTY(QString, Description)
    /// The source of the bytes. Save reads it only when this has changed since the last load or save.
    RECORD_PROPERTY(QString, FileName)

    /// The local copy. These two are not stored, and start afresh when other bytes are loaded or saved.
    QString CacheFileName() const { return mCacheFileName; }
    void SetCacheFileName(const QString& path) { mCacheFileName = path; }
    /// For callers to note that they have made the copy.
    bool Cached() const { return mCached; }
    void SetCached(bool cached) { mCached = cached; }

    /// Writes the stored bytes to CacheFileName, which it chooses when empty. Only the owner can read the file.
    bool Cache2File();
    /// The first unused name of the form zudu1.wav in the program's private temporary folder, which goes when the
    /// program ends. It is not reserved. Throws an Error when that folder cannot be made.
    QString GetNewCacheFileName() const;

private:
    void loaded() override;
    void store() override;
    void rowVanished() override;
    Undo checkpoint() override { return checkpointOf(*this); }

    std::optional<QByteArray> storedContent(int id) const;

    QString mCacheFileName;
    bool mCached = false;
    /// The row that holds the bytes, and the file they came from. For an unsaved duplicate it is another row than ID.
    int mContentID = 0;
    QString mContentFileName;
};

#pragma once

#include "ZuduComponents/session/Collections.h"
#include "ZuduIO/OutlookMode.h"
#include "platform/base/Files.h"

#include <functional>

/// Copies records into the Outlook default folder of their kind, which is created when it is missing.
///
/// It adds items, or overwrites properties of those with exactly the same name; it never deletes one. A failure is a
/// ProcedureError, and what was saved before it stays.
class OutlookExport {
public:
    /// Called before each record, with its position from 0.
    using Progress = std::function<void(int position, int count)>;

    /// The files of new items get `newFiles` (Files.h).
    OutlookExport(QString directory, IMPORTEXPORT_OUTLOOK_MODE mode, Progress progress, FileMode newFiles = {});

    void write(const CContacts& contacts) const;
    void write(const CEvents& events) const;
    void write(const CNotes& notes) const;
    void write(const CTasks& tasks) const;

private:
    struct Kind;
    template <typename Item>
    void writeAll(const KeyedCollection<Item>& records, const Kind& kind) const;

    QString mDirectory;
    IMPORTEXPORT_OUTLOOK_MODE mMode;
    Progress mProgress;
    FileMode mNewFiles;
};

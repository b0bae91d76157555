#pragma once

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/outlook/OutlookItem.h"

#include <functional>
#include <set>
#include <vector>

/// The directory that holds the four default folders. An empty setting stands for "Outlook" in the local data folder.
QString outlookDirectory(const QString& setting = {});

/// A folder of Outlook items of one kind: a directory of vCard or iCalendar files, which other programs may share.
///
/// Each new item gets a file of its own. Files of other programs may hold any number of items.
class OutlookFolder {
public:
    /// The default folder of a kind, such as `directory`/Contacts. Throws when it does not exist.
    static OutlookFolder open(const QString& directory, OutlookKind kind);
    /// The files of new items get `newFiles` (Files.h); a file that is replaced keeps its own permissions.
    static OutlookFolder openOrCreate(const QString& directory, OutlookKind kind, FileMode newFiles = {});
    static QString defaultPath(const QString& directory, OutlookKind kind);

    /// The subfolders, in the order of their names.
    std::vector<OutlookFolder> folders() const;

    /// Visits the folder's own items, in the order of their files' names, and passes over those of other kinds.
    /// A file that cannot be read does not stop the others; the result is the first such failure.
    [[nodiscard]] std::optional<Error> forEachItem(const std::function<void(const OutlookItem&)>& visit) const;

    /// An empty item, which is in the folder once it is saved.
    OutlookItem createItem();
    /// A file of several items is not written again for each of them, but once, by flush().
    void save(OutlookItem& item);
    void flush();

private:
    OutlookFolder(QString path, OutlookKind kind, FileMode newFiles = {})
        : mPath(std::move(path)), mKind(kind), mNewFiles(newFiles)
    {
    }

    QString mPath;
    OutlookKind mKind;
    FileMode mNewFiles;
    QByteArray mIdPrefix;
    int mCreatedCount = 0;
    std::set<std::shared_ptr<OutlookFile>> mUnwritten;
};

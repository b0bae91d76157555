#include "platform/outlook/OutlookFolder.h"

#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/outlook/OutlookFile.h"

#include <QDir>
#include <QUuid>

namespace {

struct KindSpelling {
    const char* folder;
    const char* block;
    const char* ending;
    const char* otherEnding;
};

const KindSpelling& spellingOf(OutlookKind kind)
{
    static constexpr KindSpelling spellings[] = {
        {"Contacts", "VCARD", ".vcf", ".vcard"},
        {"Calendar", "VEVENT", ".ics", ".ical"},
        {"Notes", "VJOURNAL", ".ics", ".ical"},
        {"Tasks", "VTODO", ".ics", ".ical"},
    };
    return spellings[int(kind)];
}

bool isDistributionList(const ContentBlock& card)
{
    return card.value("KIND").toLower() == "group" || card.value("X-ADDRESSBOOKSERVER-KIND").toLower() == "group";
}

/// Cards stand at the top of their file, and everything else in a calendar.
std::vector<ContentBlock*> itemsIn(ContentBlock& file)
{
    std::vector<ContentBlock*> items;
    for (ContentBlock& top : file.children) {
        if (top.name == "VCARD")
            items.push_back(&top);
        for (ContentBlock& block : top.children) {
            if (block.name != "VTIMEZONE")
                items.push_back(&block);
        }
    }
    return items;
}

bool holdsOneItem(ContentBlock& file)
{
    constexpr size_t roomForTimeZones = 8;
    return file.children.size() == 1 && file.children.front().children.size() <= roomForTimeZones &&
           itemsIn(file).size() == 1;
}

std::shared_ptr<OutlookFile> load(const QString& path)
{
    std::optional<ContentBlock> content = ContentBlock::parse(readFile(path));
    if (!content)
        throw Error(errorNumber::badFileFormat, QString("'%1' is not a complete vCard or iCalendar file.").arg(path));
    return std::make_shared<OutlookFile>(path, std::move(*content));
}

QStringList entriesOf(const QString& path, const QStringList& patterns, QDir::Filters filters)
{
    const QDir directory(path);
    QStringList entries = directory.entryList(patterns, filters | QDir::NoDotAndDotDot, QDir::Name);
    for (QString& entry : entries)
        entry = directory.filePath(entry);
    return entries;
}

} // namespace

QString outlookDirectory(const QString& setting)
{
    return setting.trimmed().isEmpty() ? localDataFolder() + "/Outlook" : setting;
}

QString OutlookFolder::defaultPath(const QString& directory, OutlookKind kind)
{
    return QDir(directory).filePath(spellingOf(kind).folder);
}

OutlookFolder OutlookFolder::open(const QString& directory, OutlookKind kind)
{
    const QString path = defaultPath(directory, kind);
    if (!QFileInfo(path).isDir())
        throw Error(errorNumber::pathNotFound, QString("The Outlook folder '%1' does not exist.").arg(path));
    return {path, kind};
}

OutlookFolder OutlookFolder::openOrCreate(const QString& directory, OutlookKind kind, FileMode newFiles)
{
    const QString path = defaultPath(directory, kind);
    if (!QDir().mkpath(path))
        throw Error(errorNumber::permissionDenied, QString("The Outlook folder '%1' cannot be created.").arg(path));
    return {path, kind, newFiles};
}

/// Links are not followed, because they could lead in a circle.
std::vector<OutlookFolder> OutlookFolder::folders() const
{
    std::vector<OutlookFolder> folders;
    for (const QString& path : entriesOf(mPath, {}, QDir::Dirs | QDir::NoSymLinks))
        folders.push_back({path, mKind});
    return folders;
}

std::optional<Error> OutlookFolder::forEachItem(const std::function<void(const OutlookItem&)>& visit) const
{
    if (!QFileInfo(mPath).isReadable())
        return Error(errorNumber::permissionDenied, QString("The Outlook folder '%1' cannot be read.").arg(mPath));

    const KindSpelling& spelling = spellingOf(mKind);
    const QStringList patterns{QString("*") + spelling.ending, QString("*") + spelling.otherEnding};
    std::optional<Error> failure;
    for (const QString& path : entriesOf(mPath, patterns, QDir::Files)) {
        std::shared_ptr<OutlookFile> file;
        try {
            file = load(path);
        } catch (const Error& error) {
            failure = failure.value_or(error);
            continue;
        }
        for (ContentBlock* block : itemsIn(file->content)) {
            if (block->name == spelling.block && !isDistributionList(*block))
                visit({file, *block});
        }
    }
    return failure;
}

OutlookItem OutlookFolder::createItem()
{
    // The ID is also the file's name, and sorts in the order of creation.
    if (mIdPrefix.isEmpty())
        mIdPrefix = spellUtcTime(Clock::now()) + '-' + QUuid::createUuid().toByteArray(QUuid::Id128).first(12) + '-';
    const QByteArray id = mIdPrefix + QByteArray::number(++mCreatedCount).rightJustified(7, '0');

    const KindSpelling& spelling = spellingOf(mKind);
    const ContentLine product("PRODID", "-//Kestrova//Kestrova//EN");
    ContentBlock top{spelling.block, {{"VERSION", "3.0"}, product, {"UID", id}}};
    if (mKind != OutlookKind::Contact)
        top = {"VCALENDAR", {{"VERSION", "2.0"}, product}, {{spelling.block, {{"UID", id}}}}};

    const auto file =
        std::make_shared<OutlookFile>(mPath + '/' + id + spelling.ending, ContentBlock{.children = {top}});
    file->isOnDisk = false;
    OutlookItem item(file, *itemsIn(file->content).front());
    if (mKind == OutlookKind::Appointment)
        item.setAppointmentTimes(Clock::now(), Clock::now()); // an event cannot be without a start
    item.markChanged();
    return item;
}

void OutlookFolder::save(OutlookItem& item)
{
    OutlookFile& file = *item.mFile;
    if (!file.changedItems.contains(item.mBlock))
        return;
    item.prepareForSaving();
    if (!file.isOnDisk)
        createFile(file.path, file.content.toBytes(), mNewFiles);
    else if (holdsOneItem(file.content))
        replaceFile(file.path, file.content.toBytes());
    else
        mUnwritten.insert(item.mFile);
    file.isOnDisk = true;
    file.changedItems.erase(item.mBlock);
}

void OutlookFolder::flush()
{
    for (const auto& file : std::exchange(mUnwritten, {}))
        replaceFile(file->path, file->content.toBytes());
}

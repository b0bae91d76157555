#include "platform/jet/writer/SystemTables.h"

#include "platform/jet/JetBytes.h"
#include "platform/jet/writer/TableWriter.h"

namespace jet {

namespace {

using enum JetType;

constexpr int objectsPage = 2;
constexpr int permissionsPage = 3;
constexpr int queriesPage = 4;
constexpr int relationshipsPage = 5;

constexpr int rootId = 0x0F000000;
constexpr int tablesId = 0x0F000001;
constexpr int databasesId = 0x0F000002;
constexpr int relationshipsId = 0x0F000003;
constexpr int databaseId = 0x10000000;

constexpr int tableKind = 1;
constexpr int databaseKind = 2;
constexpr int containerKind = 3;
constexpr int systemFlag = int(0x80000000);

constexpr quint16 admin = 0x0103;
constexpr quint16 users = 0x0102;
constexpr quint16 engine = 0x0302;
constexpr quint16 creator = 0x0402;

std::vector<JetColumn> objectColumns()
{
    return {{"Id", Long},
            {"ParentId", Long},
            {"Name", Text, 255},
            {"Type", Integer},
            {"DateCreate", DateTime},
            {"DateUpdate", DateTime},
            {"Owner", Binary},
            {"Flags", Long},
            {"Database", Memo},
            {"Connect", Memo},
            {"ForeignName", Text, 255},
            {"RmtInfoShort", Binary},
            {"RmtInfoLong", Ole},
            {"Lv", Ole},
            {"LvProp", Ole},
            {"LvModule", Ole},
            {"LvExtra", Ole}};
}

std::vector<JetColumn> permissionColumns()
{
    return {{"ObjectId", Long}, {"SID", Binary}, {"ACM", Long}, {"FInheritable", Boolean}};
}

std::vector<JetColumn> queryColumns()
{
    return {{"ObjectId", Long},   {"Attribute", Byte},  {"Order", Binary}, {"Name1", Text, 255},
            {"Name2", Text, 255}, {"Expression", Memo}, {"Flag", Integer}, {"LvExtra", Long}};
}

std::vector<JetColumn> relationshipColumns()
{
    return {{"szRelationship", Text, 255},
            {"grbit", Long},
            {"ccolumn", Long},
            {"icolumn", Long},
            {"szObject", Text, 255},
            {"szColumn", Text, 255},
            {"szReferencedObject", Text, 255},
            {"szReferencedColumn", Text, 255}};
}

} // namespace

struct SystemTables::Object {
    int id;
    int parentId;
    QString name;
    int kind;
    quint16 owner;
    int flags;
    int adminRights;
    int userRights = 0;
    int creatorRights = 0;
};

SystemTables::SystemTables(PageFile& file, Date created, quint32 accountKey)
    : mFile(file), mCreated(created),
      mAccountKey(accountKey), mObjects{"MSysObjects", objectColumns()}, mPermissions{"MSysACEs", permissionColumns()}
{
    while (file.pageCount() <= relationshipsPage)
        file.appendPage(PageType::Definition);

    const Object objects[] = {
        {tablesId, rootId, "Tables", containerKind, engine, systemFlag, 0x60001, 0xFFEFF, 0xF00FE},
        {databasesId, rootId, "Databases", containerKind, engine, systemFlag, 0x60000},
        {relationshipsId, rootId, "Relationships", containerKind, engine, systemFlag, 0x60001, 0xFFFFF, 0xF00FE},
        {databaseId, databasesId, "MSysDb", databaseKind, admin, systemFlag, 0x6000E, 0xE},
        {objectsPage, tablesId, "MSysObjects", tableKind, engine, systemFlag, 0x60000, 0x14},
        {permissionsPage, tablesId, "MSysACEs", tableKind, engine, systemFlag, 0x60000},
        {queriesPage, tablesId, "MSysQueries", tableKind, engine, systemFlag, 0x60000, 0x14},
        {relationshipsPage, tablesId, "MSysRelationships", tableKind, engine, systemFlag, 0xE0000, 0x14},
    };
    for (const Object& object : objects)
        add(object);
}

void SystemTables::addUserTable(const QString& name, int definitionPage)
{
    add({definitionPage, tablesId, name, tableKind, admin, 0, 0xFFEFF, 0xFFEFF});
}

void SystemTables::add(const Object& object)
{
    JetRow row{object.id, object.parentId,        object.name, object.kind, mCreated,
               mCreated,  obscured(object.owner), object.flags};
    row.resize(mObjects.columns.size());
    mObjects.rows.push_back(std::move(row));

    const std::pair<quint16, int> grants[] = {
        {admin, object.adminRights}, {users, object.userRights}, {creator, object.creatorRights}};
    for (const auto& [account, rights] : grants) {
        const bool isInherited = object.kind == containerKind && account != admin;
        if (rights != 0)
            mPermissions.rows.push_back({object.id, obscured(account), rights, isInherited});
    }
}

QByteArray SystemTables::obscured(quint16 account) const
{
    QByteArray bytes;
    append<quint16>(bytes, account);
    return rc4(bytes, mAccountKey);
}

void SystemTables::write()
{
    writeTable(mFile, objectsPage, mObjects, {{"ParentIdName", {1, 2}, 0x81}, {"Id", {0}, 0x81, true}});
    writeTable(mFile, permissionsPage, mPermissions, {{"ObjectId", {0}, 0x88}});
    writeTable(mFile, queriesPage, {"MSysQueries", queryColumns()}, {{"ObjectIdAttribute", {0, 1, 2}, 0x81, true}});
    writeTable(mFile, relationshipsPage, {"MSysRelationships", relationshipColumns()},
               {{"szRelationship", {0}, 0x82}, {"szObject", {4}, 0x82}, {"szReferencedObject", {6}, 0x82}});
}

} // namespace jet

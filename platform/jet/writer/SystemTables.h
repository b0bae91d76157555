#pragma once

#include "platform/jet/JetTable.h"
#include "platform/jet/writer/PageFile.h"

namespace jet {

/// The four tables that every Jet file has: the list of its objects, their permissions, queries and relationships.
class SystemTables {
public:
    /// Takes the fixed pages of their definitions, so it comes before any other table.
    SystemTables(PageFile& file, Date created, quint32 accountKey);

    void addUserTable(const QString& name, int definitionPage);
    void write();

private:
    struct Object;
    void add(const Object& object);
    QByteArray obscured(quint16 account) const;

    PageFile& mFile;
    Date mCreated;
    quint32 mAccountKey;
    JetTable mObjects;
    JetTable mPermissions;
};

} // namespace jet

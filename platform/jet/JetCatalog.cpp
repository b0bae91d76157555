#include "platform/jet/JetCatalog.h"

#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/jet/writer/RowEncoder.h"
#include "platform/jet/writer/SystemTables.h"
#include "platform/jet/writer/TableWriter.h"

#include <QScopeGuard>

JetCatalog::JetCatalog(QString path, const QString& password)
    : mPath(std::move(path)), mCreated(Clock::now()), mHeader(mCreated, password)
{
    createFile(mPath, content());
}

void JetCatalog::append(JetTable table)
{
    jet::fitColumns(table);
    mTables.push_back(std::move(table));
    QScopeGuard takeBack([&] { mTables.pop_back(); });
    replaceFile(mPath, content());
    takeBack.dismiss();
}

QByteArray JetCatalog::content() const
{
    jet::PageFile file(mHeader.toPage());
    jet::SystemTables system(file, mCreated, mHeader.accountKey());
    for (const JetTable& table : mTables) {
        const int definitionPage = file.appendPage(jet::PageType::Definition);
        jet::writeTable(file, definitionPage, table);
        system.addUserTable(table.name, definitionPage);
    }
    system.write();
    return file.finish();
}

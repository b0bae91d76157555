#include "platform/jet/JetCatalog.h"

#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "platform/base/ProtectedFiles.h"
#include "platform/base/StagedFile.h"
#include "platform/jet/writer/RowEncoder.h"
#include "platform/jet/writer/SystemTables.h"
#include "platform/jet/writer/TableWriter.h"

#include <QFileInfo>
#include <QIODevice>
#include <QScopeGuard>

JetCatalog::JetCatalog(QString path, const QString& password, Naming naming, FileMode mode)
    : mPath(std::move(path)), mCreated(Clock::now()), mHeader(mCreated, password)
{
    if (naming == Naming::AtOnce) {
        createFile(mPath, content(), mode);
        return;
    }
    refuseProtected(mPath);
    if (const QFileInfo target(mPath); target.exists() || target.isSymLink())
        throw Error(errorNumber::fileExists, "File already exists: " + mPath);
    mStaged = std::make_unique<StagedFile>(mPath, mode);
}

JetCatalog::~JetCatalog() = default;

void JetCatalog::append(JetTable table)
{
    jet::fitColumns(table);
    mTables.push_back(std::move(table));
    if (mStaged)
        return;
    QScopeGuard takeBack([&] { mTables.pop_back(); });
    replaceFile(mPath, content());
    takeBack.dismiss();
}

void JetCatalog::finish()
{
    if (!mStaged)
        return;
    const QByteArray bytes = content();
    writeStaged(*mStaged, [&](QIODevice& device) { device.write(bytes); });
    mStaged->sync();
    mStaged->publishAsNew();
    mStaged.reset();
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

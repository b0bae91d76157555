#include "zudu/frame/OpenDatabase.h"

#include "ZuduComponents/session/CSession.h"
#include "ZuduComponents/session/Schema.h"
#include "ZuduIO/import/JetDatabase.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/database/Connection.h"
#include "platform/jet/JetReader.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Settings.h"
#include "zudu/common/Widgets.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

#include <algorithm>

namespace {

bool isFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

/// The program's own database is the user's alone; one that the user chose, perhaps shared, keeps its permissions.
void createLocalDatabase()
{
    guarded(nullptr, "CreateDatabase", [] {
        madeLocalDataFolder();
        createDatabase(localDatabasePath(), setting::DatabasePassword(), S_IRUSR | S_IWUSR);
    });
}

/// Every file that the user chooses comes through here. Gives its schema version.
QString connectChecked(CSession& session, const QString& path, Connection::Access access)
{
    if (access == Connection::ReadWrite)
        session.Connect2Database(path, "sa", setting::DatabasePassword());
    else
        session.SetconDBConnection(std::make_shared<Connection>(path, setting::DatabasePassword(), access));

    const std::optional<DatabaseInfo> info = session.GetDBInfo();
    if (!info)
        throw Failure("Could not check the database type");
    if (!equalsIgnoringCase(info->type, QString(schema::type)))
        throw Failure("This is not an Zudu database");
    return info->version;
}

bool confirmUpgrade()
{
    const Message question{
        "The database that you are using to store your Kestrova information appears to be out of date. In order, for "
        "this program to function properly, please click OK to update your database now. No data will be erased "
        "during this process.",
        "Kestrova - Database Update", QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel};
    return prompt::show(nullptr, question) == QMessageBox::Ok;
}

void offerUpgrade(CSession& session, QString version)
{
    // The 9.2 versions also occur with a final point.
    if (version.startsWith("9.2.") && version.endsWith('.'))
        version.chop(1);
    const auto steps = upgradeSteps();
    auto step = std::ranges::find_if(steps, [&](const UpgradeStep& candidate) { return candidate.isFor(version); });
    if (step == steps.end())
        return;
    // The program reads columns that only the update adds, so a file left as it is cannot be used.
    if (!confirmUpgrade())
        throw Failure("The database was not updated. It has to be updated before it can be opened.");

    const BusyPointer busy;
    for (QString reason; step != steps.end(); ++step) {
        if (!(session.*step->run)(version, reason))
            throw Failure(reason);
    }
}

bool confirmConversion(const QString& path)
{
    const Message question{
        QString("The database '%1' was made by an earlier version of Kestrova. To use it, Kestrova copies all of its "
                "data into a new file beside it, and uses that file from then on. The database itself is not "
                "changed. Click OK to convert it now.")
            .arg(QDir::toNativeSeparators(path)),
        "Kestrova - Database Conversion", QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel};
    return prompt::show(nullptr, question) == QMessageBox::Ok;
}

/// A database of an earlier version, kept in an Access file, is taken over into a file of the present kind, once.
/// Gives the file to open: `path` itself when it is not such a file.
QString convertedDatabase(const QString& path)
{
    refuseLaterAccessFormat(path);
    if (!isJetFile(path))
        return path;
    const JetDatabase earlier(path, setting::DatabasePassword());
    const std::optional<DatabaseInfo> info = earlier.info();
    if (!info)
        throw Failure("Could not check the database type");
    if (!equalsIgnoringCase(info->type, QString(schema::type)))
        throw Failure("This is not an Zudu database");
    if (std::optional<QString> converted = earlier.earlierConversion())
        return *converted;
    if (!confirmConversion(path))
        throw Failure("The database was not converted, so it cannot be opened.");
    const BusyPointer busy;
    return earlier.convertBeside();
}

} // namespace

QString chooseStartDatabase()
{
    if (const QString preferred = setting::DefaultDatabase(); !preferred.isEmpty()) {
        if (isFile(preferred))
            return preferred;
        prompt::warn(nullptr, "The default database does not exist. Try to connect to last opened database");
    }

    QString local = localDatabasePath();
    if (!setting::LastDatabase.exists() && !QFileInfo::exists(local))
        createLocalDatabase();
    if (QString last = setting::LastDatabase.valueOr(local); isFile(last))
        return last;

    prompt::warn(nullptr, "The last opened database does not exist. Try to connect to local database");
    if (!isFile(local))
        prompt::warn(nullptr, "The local database does not exist.");
    return local;
}

QString OpenDatabase(CSession& session, const QString& path)
{
    try {
        const QString opened = convertedDatabase(path);
        offerUpgrade(session, connectChecked(session, opened, Connection::ReadWrite));
        gstrOpenedDatabasePath = opened;
        // Said once the database is open, since that is what the settings file may lead to.
        if (const std::optional<QString> refusal = settingsRefusal())
            prompt::warn(nullptr, *refusal);
        return opened;
    } catch (const std::exception&) {
        const QString text = currentErrorText("OpenDatabase");
        if (session.IsConnected())
            session.DisconnectFromDatabase();
        throw Failure(text);
    }
}

std::shared_ptr<Connection> openBackup(const QString& path)
{
    const auto session = std::make_shared<CSession>();
    connectChecked(*session, convertedDatabase(path), Connection::ReadOnly);
    session->database().checkIntegrity();
    return session->conDBConnection();
}

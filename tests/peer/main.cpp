// Another program on the same database file, for the tests of sharing. It talks on its standard streams:
//
//     database_peer draw FILE COUNT   says "ready", waits for a line, then prints COUNT new contact IDs, one a line
//     database_peer lock FILE         says "locked" while it writes to FILE, and lets go when its input ends
//     database_peer hold FILE         says "open" once it has FILE open, and closes it when its input ends
//     database_peer restore FILE BACKUP  says "ready", waits for a line, replaces the content of FILE by that of
//                                         BACKUP, and says "restored"
//     database_peer backup FILE COPY  says "ready", waits for a line, backs FILE up into COPY, and says "backed up"
//
// A failure is printed on standard error and ends the program with status 1.

#include "ZuduComponents/session/CSession.h"
#include "platform/database/Connection.h"

#include <QCoreApplication>

#include <iostream>

namespace {

void waitForLine()
{
    std::string line;
    std::getline(std::cin, line);
}

void say(const std::string& line)
{
    std::cout << line << std::endl;
}

void draw(const QString& path, int count)
{
    const auto session = std::make_shared<CSession>();
    session->Connect2Database(path, "sa", {});
    say("ready");
    waitForLine();
    for (int drawn = 0; drawn < count; ++drawn)
        say(std::to_string(session->drawID(sequence::contact)));
}

void lock(const QString& path)
{
    Connection database(path);
    database.execute("BEGIN EXCLUSIVE");
    database.execute("CREATE TABLE PeerWasHere (ID INTEGER)");
    say("locked");
    waitForLine();
}

void hold(const QString& path)
{
    const Connection database(path);
    say("open");
    waitForLine();
}

void restore(const QString& path, const QString& backupPath)
{
    Connection database(path);
    Connection backup(backupPath, {}, Connection::ReadOnly);
    say("ready");
    waitForLine();
    database.restoreFrom(backup);
    say("restored");
}

void backUp(const QString& path, const QString& copy)
{
    Connection database(path);
    say("ready");
    waitForLine();
    database.backupTo(copy);
    say("backed up");
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    try {
        if (arguments.size() == 4 && arguments[1] == "draw")
            draw(arguments[2], arguments[3].toInt());
        else if (arguments.size() == 3 && arguments[1] == "lock")
            lock(arguments[2]);
        else if (arguments.size() == 3 && arguments[1] == "hold")
            hold(arguments[2]);
        else if (arguments.size() == 4 && arguments[1] == "restore")
            restore(arguments[2], arguments[3]);
        else if (arguments.size() == 4 && arguments[1] == "backup")
            backUp(arguments[2], arguments[3]);
        else
            throw Error(errorNumber::invalidArgument,
                        "Usage: database_peer draw FILE COUNT | lock FILE | hold FILE | restore FILE BACKUP | "
                        "backup FILE COPY");
    } catch (const Error& error) {
        std::cerr << error.what() << std::endl;
        return 1;
    }
    return 0;
}

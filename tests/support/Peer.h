#pragma once

// Another program on the same database file: tests/peer, run with the arguments that it documents.

#include <QProcess>
#include <QStringList>

class Peer {
public:
    explicit Peer(const QStringList& arguments);
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    /// Ends the program's input, which lets it finish, and waits for that.
    ~Peer();

    /// Waits for the next line of output and gives it. The test fails when the program ends first.
    QString nextLine();
    void send(const QString& line);
    /// Ends the input, waits for the end, and gives the rest of the output's lines. The test fails unless the program
    /// succeeds.
    QStringList finish();
    /// Whether the program has ended, without waiting.
    bool ended();
    /// Ends the program at once, as a crash or a loss of power would, and waits for that.
    void kill();

private:
    QProcess mProcess;
};

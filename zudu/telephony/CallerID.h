#pragma once

#include <QList>
#include <QObject>
#include <QString>

class Workspace;

/// Caller identification: logs each incoming call that the modem reports and offers a call note for it.
///
/// The port itself is the Modem's. start() and stop() follow the setting CallerID, which is on by default: a
/// machine without a modem, or whose port the user may not open, costs nothing and hears nothing of it.
class CallerID : public QObject {
    Q_OBJECT

public:
    CallerID(Workspace& workspace, QObject* parent);

    /// Starts listening when the setting is on.
    static void start();
    /// Stops listening when the setting is on.
    static void stop();

    /// Logs a call from `number` and asks whether to make a note of it.
    void answer(const QString& number);

private:
    struct Call {
        QString number;
        int contactID;
    };

    void log(const QString& number);
    void ask(const Call& call);

    Workspace& mWorkspace;
    /// Calls logged and not yet asked about: one that comes while a question is open is asked about after it.
    QList<Call> mWaiting;
    bool mAsking = false;
};

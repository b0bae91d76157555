#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QTimer>

/// The program's one modem, on one serial port that caller identification and dialling take turns at.
///
/// It is a state machine driven by the port's readyRead and by timers, and never waits: every step returns at once and
/// the outcome comes as a signal. Caller identification fails silently, since it is on by default and most machines
/// have no modem; dialling reports its failures. A dial refuses to start while anything else holds the port, so whoever
/// dials stops caller identification first.
class Modem : public QObject {
    Q_OBJECT

public:
    enum class State {
        Closed,
        /// Caller identification has asked the modem to report callers and waits for its "OK".
        Asking,
        /// Caller identification holds the port and reports callers.
        Listening,
        /// A dial has sent the initialization string and waits for its echo or an "OK".
        Initializing,
        /// A dial has sent its dial command and waits for any answer, or the end of the wait.
        Dialing,
        /// The number is dialled; the port stays open until hangUp().
        OffHook,
    };
    Q_ENUM(State)

    /// How long caller identification waits for "OK", and a dial for the modem's answer to its dial command and to
    /// its initialization, which with no modem on the port never comes.
    struct Waits {
        int answer = 3000;
        int dial = 10000;
        int initialization = 10000;
    };

    static Modem& instance();
    /// "/dev/ttyS<n-1>" for port n, unless the setting ModemDevice names a device.
    static QString portName();

    State state() const { return mState; }
    bool listening() const { return mState == State::Listening; }
    void setWaits(Waits waits) { mWaits = waits; }

    /// Opens the port and asks the modem to report callers. Does nothing while a dial holds the port.
    void startCallerID();
    /// Does nothing unless caller identification holds the port.
    void stopCallerID();

    /// Dials `command` (without line end), after `initialization` when that is not empty. False when the port is
    /// taken, with dialFailed() to follow for a port that cannot be opened.
    bool dial(const QString& command, const QString& initialization);
    /// Ends a dial: while it is still under way the modem is told to hang up. The port is closed in any case.
    void hangUp();

signals:
    void stateChanged(Modem::State state);
    /// A caller's number, as the modem reported it.
    void callerNumber(const QString& number);
    /// The dial command went out and the modem has answered, or the wait is over.
    void dialled();
    /// The dial has ended without dialling, and the port is closed. The text names the device.
    void dialFailed(const QString& text);

private:
    explicit Modem(QObject* parent);

    bool open();
    void close();
    void setState(State state);
    bool send(const QByteArray& line);
    void readWaiting();
    void takeCallerLines();
    void sendDialCommand();
    void fail(const QString& text);
    /// The path of the port last opened.
    QString device() const;
    /// What went wrong with the port, in words that name the device.
    QString failure(QSerialPort::SerialPortError error) const;
    void portError(QSerialPort::SerialPortError error);
    void waitEnded();

    // Children by name, so that a test can see what the port reads and whether a time limit runs.
    QSerialPort mPort{this};
    QTimer mWait{this};
    Waits mWaits;
    State mState = State::Closed;
    QByteArray mReceived;
    QByteArray mInitialization;
    QByteArray mCommand;
};

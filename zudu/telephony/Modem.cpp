#include "zudu/telephony/Modem.h"

#include "zudu/common/Settings.h"

#include <QCoreApplication>

namespace {

const QByteArray lineEnd = "\r\n";
const QByteArray callerTag = "NMBR = ";
/// Noise without a line end is not kept beyond this.
constexpr qsizetype longestLine = 1024;

} // namespace

Modem& Modem::instance()
{
    static Modem* modem = new Modem(QCoreApplication::instance());
    return *modem;
}

QString Modem::portName()
{
    if (const QString device = setting::ModemDevice(); !device.isEmpty())
        return device;
    return "/dev/ttyS" + QString::number(setting::ModemComPort() - 1);
}

Modem::Modem(QObject* parent) : QObject(parent)
{
    mPort.setObjectName("comModem");
    mWait.setObjectName("tmModemWait");
    mWait.setSingleShot(true);
    connect(&mWait, &QTimer::timeout, this, &Modem::waitEnded);
    connect(&mPort, &QSerialPort::readyRead, this, &Modem::readWaiting);
    connect(&mPort, &QSerialPort::errorOccurred, this, &Modem::portError);
}

void Modem::startCallerID()
{
    if (mState != State::Closed)
        return;
    if (!open())
        return;
    setState(State::Asking);
    if (!send("AT#CID=1")) {
        close();
        return;
    }
    mWait.start(mWaits.answer);
}

void Modem::stopCallerID()
{
    if (mState == State::Asking || mState == State::Listening)
        close();
}

bool Modem::dial(const QString& command, const QString& initialization)
{
    if (mState != State::Closed)
        return false;
    mCommand = command.toLatin1();
    mInitialization = initialization.toLatin1();
    if (!open()) {
        emit dialFailed(mPort.errorString());
        return true;
    }
    if (mInitialization.isEmpty()) {
        sendDialCommand();
    } else {
        setState(State::Initializing);
        if (!send(mInitialization))
            fail(mPort.errorString());
    }
    return true;
}

void Modem::hangUp()
{
    if (mState == State::Initializing || mState == State::Dialing) {
        send("ATH");
        mPort.flush();
    }
    if (mState == State::Initializing || mState == State::Dialing || mState == State::OffHook)
        close();
}

bool Modem::open()
{
    mPort.setPortName(portName());
    mPort.setBaudRate(QSerialPort::Baud9600);
    mPort.setDataBits(QSerialPort::Data8);
    mPort.setParity(QSerialPort::NoParity);
    mPort.setStopBits(QSerialPort::OneStop);
    mPort.setFlowControl(QSerialPort::NoFlowControl);
    mReceived.clear();
    if (!mPort.open(QIODevice::ReadWrite))
        return false;
    mPort.clear(QSerialPort::Input);
    return true;
}

void Modem::close()
{
    mWait.stop();
    mReceived.clear();
    if (mPort.isOpen())
        mPort.close();
    setState(State::Closed);
}

void Modem::setState(State state)
{
    if (state == mState)
        return;
    mState = state;
    emit stateChanged(state);
}

bool Modem::send(const QByteArray& line)
{
    const QByteArray bytes = line + lineEnd;
    return mPort.write(bytes) == bytes.size();
}

void Modem::readWaiting()
{
    mReceived += mPort.readAll();
    switch (mState) {
    case State::Closed:
    case State::OffHook:
        mReceived.clear();
        break;
    case State::Asking:
        if (mReceived.toUpper().contains("OK")) {
            mWait.stop();
            mReceived.clear();
            setState(State::Listening);
        }
        break;
    case State::Listening:
        takeCallerLines();
        break;
    case State::Initializing:
        if (mReceived == mInitialization + lineEnd || mReceived.contains("OK"))
            sendDialCommand();
        break;
    case State::Dialing:
        // Whatever the modem says to the dial command, the call is the user's from here on.
        waitEnded();
        break;
    }
}

void Modem::takeCallerLines()
{
    QStringList numbers;
    for (;;) {
        const qsizetype cr = mReceived.indexOf('\r');
        const qsizetype lf = mReceived.indexOf('\n');
        const qsizetype end = cr < 0 ? lf : (lf < 0 ? cr : std::min(cr, lf));
        if (end < 0)
            break;
        const QByteArray line = mReceived.left(end);
        mReceived.remove(0, end + 1);
        if (const qsizetype tag = line.indexOf(callerTag); tag >= 0) {
            const QString number = QString::fromLatin1(line.mid(tag + callerTag.size())).trimmed();
            if (!number.isEmpty())
                numbers.append(number);
        }
    }
    if (mReceived.size() > longestLine)
        mReceived = mReceived.right(longestLine);
    // Only now: whoever hears of a call may open a dialog, and more of the port is read meanwhile.
    for (const QString& number : numbers)
        emit callerNumber(number);
}

void Modem::sendDialCommand()
{
    mPort.clear(QSerialPort::Input);
    mReceived.clear();
    setState(State::Dialing);
    if (!send(mCommand)) {
        fail(mPort.errorString());
        return;
    }
    mWait.start(mWaits.dial);
}

void Modem::fail(const QString& text)
{
    close();
    emit dialFailed(text);
}

void Modem::portError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError || mState == State::Closed)
        return;
    const QString text = mPort.errorString();
    const bool dialling = mState != State::Asking && mState != State::Listening;
    if (dialling)
        fail(text);
    else
        close();
}

void Modem::waitEnded()
{
    mWait.stop();
    if (mState == State::Asking) {
        close();
    } else if (mState == State::Dialing) {
        mReceived.clear();
        mPort.readAll();
        setState(State::OffHook);
        emit dialled();
    }
}

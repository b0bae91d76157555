#include "zudu/telephony/Modem.h"

#include "zudu/common/Settings.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/stat.h>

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
        emit dialFailed(failure(mPort.error()));
        return true;
    }
    if (mInitialization.isEmpty()) {
        sendDialCommand();
    } else {
        setState(State::Initializing);
        if (!send(mInitialization))
            fail(failure(mPort.error()));
        else
            mWait.start(mWaits.initialization);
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
        fail(failure(mPort.error()));
        return;
    }
    mWait.start(mWaits.dial);
}

void Modem::fail(const QString& text)
{
    close();
    emit dialFailed(text);
}

QString Modem::device() const
{
    // The port keeps the name of a device in /dev without that folder.
    const QString name = mPort.portName();
    return name.startsWith('/') ? name : "/dev/" + name;
}

QString Modem::failure(QSerialPort::SerialPortError error) const
{
    const QString device = this->device();
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return QString("There is no modem port %1.").arg(device);
    case QSerialPort::PermissionError:
        return QString("The modem port %1 is in use by another program, or you may not use it.").arg(device);
    case QSerialPort::ResourceError:
        return QString("The modem on %1 is no longer there.").arg(device);
    case QSerialPort::WriteError:
        return QString("Nothing could be sent to the modem on %1.").arg(device);
    case QSerialPort::ReadError:
        return QString("Nothing could be read from the modem on %1.").arg(device);
    default:
        if (struct stat file{}; stat(QFile::encodeName(device).constData(), &file) == 0 && !S_ISCHR(file.st_mode))
            return QString("%1 is not a serial port.").arg(device);
        return QString("The modem port %1 failed: %2.").arg(device, mPort.errorString());
    }
}

void Modem::portError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError || mState == State::Closed)
        return;
    const QString text = failure(error);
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
    } else if (mState == State::Initializing) {
        send("ATH");
        mPort.flush();
        fail(QString("No modem answers on %1.").arg(device()));
    } else if (mState == State::Dialing) {
        mReceived.clear();
        mPort.readAll();
        setState(State::OffHook);
        emit dialled();
    }
}

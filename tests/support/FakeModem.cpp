#include "tests/support/FakeModem.h"

#include "tests/support/Home.h"
#include "zudu/common/Settings.h"

#include <QFile>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>

FakeModem::FakeModem()
{
    char name[256] = {};
    if (openpty(&mMaster, &mSlave, name, nullptr, nullptr) != 0)
        throw std::runtime_error("no pseudo-terminal");
    termios raw{};
    tcgetattr(mSlave, &raw);
    cfmakeraw(&raw);
    tcsetattr(mSlave, TCSANOW, &raw);
    fcntl(mMaster, F_SETFL, fcntl(mMaster, F_GETFL) | O_NONBLOCK);
    // The program opens the terminal through a link of the test's own: once the terminal is gone, its number may be
    // given to another test's at once, and the link keeps this one's program from opening that. The serial port locks
    // a device by its file name, in a folder that every process shares, so the name is this process's alone.
    static int made = 0;
    mDevice = homePath(QString("modem-%1-%2").arg(getpid()).arg(++made));
    QFile::remove(mDevice);
    if (!QFile::link(QString::fromLocal8Bit(name), mDevice))
        throw std::runtime_error("no link to the pseudo-terminal");
    mNotifier = std::make_unique<QSocketNotifier>(mMaster, QSocketNotifier::Read);
    connect(mNotifier.get(), &QSocketNotifier::activated, this, &FakeModem::readWaiting);
    setting::ModemDevice.set(mDevice);
}

FakeModem::~FakeModem()
{
    QFile::remove(mDevice);
    mNotifier.reset();
    if (mMaster >= 0)
        ::close(mMaster);
    ::close(mSlave);
}

QByteArray FakeModem::received()
{
    readWaiting();
    return mReceived;
}

void FakeModem::send(const QByteArray& bytes)
{
    if (mMaster >= 0 && ::write(mMaster, bytes.constData(), bytes.size()) != bytes.size())
        throw std::runtime_error("the pseudo-terminal takes no more");
}

void FakeModem::vanish()
{
    mNotifier.reset();
    ::close(mMaster);
    mMaster = -1;
    // The terminal hangs up only once no one holds it but the program.
    ::close(mSlave);
    mSlave = ::open("/dev/null", O_RDONLY);
    QFile::remove(mDevice);
}

void FakeModem::readWaiting()
{
    if (mMaster < 0)
        return;
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(mMaster, buffer, sizeof buffer);
        if (n <= 0)
            break;
        mReceived.append(buffer, n);
        mLine.append(buffer, n);
    }
    for (qsizetype end; (end = mLine.indexOf("\r\n")) >= 0;) {
        const QByteArray line = mLine.left(end);
        mLine.remove(0, end + 2);
        if (answer)
            send(answer(line));
    }
}

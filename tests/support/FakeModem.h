#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>

#include <functional>
#include <memory>

/// A pseudo-terminal that plays a modem. Its device, a link to the terminal, is where the program's serial port opens;
/// the setting ModemDevice points there while the object lives.
///
/// It writes down every byte the program sends, answers whole command lines through `answer`, and can send at will
/// or vanish, as an unplugged device does.
class FakeModem : public QObject {
public:
    FakeModem();
    ~FakeModem() override;

    QString device() const { return mDevice; }
    /// Everything the program has sent so far.
    QByteArray received();
    /// Called with each command line the program sends, without its line end; what it gives is sent back.
    std::function<QByteArray(const QByteArray&)> answer;

    void send(const QByteArray& bytes);
    /// The device goes away: the program's next read or write fails.
    void vanish();

private:
    void readWaiting();

    int mMaster = -1;
    /// Held open, so that the program closing its end does not hang up the terminal.
    int mSlave = -1;
    QString mDevice;
    std::unique_ptr<QSocketNotifier> mNotifier;
    QByteArray mReceived;
    QByteArray mLine;
};

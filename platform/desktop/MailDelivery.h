#pragma once

#include "platform/base/Error.h"
#include "platform/desktop/MailMessage.h"

#include <QProcess>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

/// One message on its way through the `sendmail` found on PATH, while the program goes on.
class MailDelivery : public QObject {
    Q_OBJECT

public:
    /// Gets nothing when sendmail has accepted the message, or it is for nobody. It must not throw.
    using Completion = std::function<void(const std::optional<Error>& failure)>;

    static constexpr std::chrono::milliseconds defaultTimeLimit = std::chrono::seconds(30);

    /// Returns at once and throws nothing. `done` is called exactly once, later, from the event loop.
    static void start(const MailMessage& message, Completion done,
                      std::chrono::milliseconds timeLimit = defaultTimeLimit);

    /// Returns when every delivery has ended and reported. Windows paint meanwhile, but input waits.
    static void waitForAll();

private:
    MailDelivery(Completion done, std::chrono::milliseconds timeLimit);
    ~MailDelivery() override;

    void run(const MailMessage& message);
    void giveUp();
    void report(const std::optional<Error>& failure);
    std::optional<Error> outcome();

    Completion mDone;
    QProcess mSendmail;
    QTimer mTimeLimit;
    bool mTimedOut = false;
};

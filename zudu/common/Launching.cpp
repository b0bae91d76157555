#include "zudu/common/Launching.h"

#include "platform/desktop/Launch.h"
#include "platform/desktop/MailDelivery.h"
#include "platform/desktop/Sound.h"
#include "zudu/common/ErrorBox.h"

namespace {

const Error noApplication(1003, "Cannot find default application");
const Error applicationFailed(1002, "Error running default application");

std::optional<Error> openInMailProgram(const MailMessage& message)
{
    const LaunchResult result = openAddress(message.toMailto());
    if (result == LaunchResult::Started)
        return std::nullopt;
    if (result == LaunchResult::NoHandler)
        return Error(noApplication.number(), "No mail program is set up on this desktop");
    return Error(applicationFailed.number(), "The mail program could not be started");
}

} // namespace

void CreateEmailMessage(const MailMessage& message)
{
    if (const std::optional<Error> failure = openInMailProgram(message))
        throw Failure(failure->text("CreateEmailMessage"));
}

void sendEmailMessage(const MailMessage& message, std::function<void(const std::optional<QString>& error)> done)
{
    MailDelivery::start(message, [done = std::move(done)](const std::optional<Error>& failure) {
        const QString procedure = "CreateEmailMessage";
        guarded(nullptr, procedure, [&] { done(failure ? std::optional(failure->text(procedure)) : std::nullopt); });
    });
}

void RunDefaultMailClient(const QString& address)
{
    if (const std::optional<Error> failure = openInMailProgram({.to = address})) {
        throw Failure(QString("[RunDefaultMailClient] Error:%1 [error code:%2]")
                          .arg(failure->description())
                          .arg(failure->number()));
    }
}

void OpenWebPage(const QString& address)
{
    if (const LaunchResult result = openInBrowser(address); result != LaunchResult::Started)
        throw Failure(result == LaunchResult::NoHandler ? "Could not find associated Browser" : "Web Page not Opened");
}

void playAttachedFile(const QString& path, const QString& procedure)
{
    if (path.endsWith(".wav"))
        playSound(path);
    else if (const LaunchResult result = openFile(path); result != LaunchResult::Started)
        throw Failure((result == LaunchResult::NoHandler ? noApplication : applicationFailed).compactText(procedure));
}

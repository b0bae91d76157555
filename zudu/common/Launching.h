#pragma once

// Handing mail, web pages and attached sounds to other programs. What is thrown is a Failure, ready for the error box.

#include "platform/desktop/MailMessage.h"

#include <QString>

#include <functional>
#include <optional>

/// Opens the message in the user's mail program, where it can still be addressed, changed or dropped.
void CreateEmailMessage(const MailMessage& message);

/// Sends the message without a dialog, and returns at once. One without recipients counts as sent.
///
/// `done` is called later, once, with the error text or with nothing when all went well; what it throws is shown in the
/// error box. The caller's window may be gone by then. MailDelivery::waitForAll() waits for it.
void sendEmailMessage(const MailMessage& message, std::function<void(const std::optional<QString>& error)> done);

/// Starts a message to one address, or an empty one.
void RunDefaultMailClient(const QString& address);

/// An empty address just starts the browser.
void OpenWebPage(const QString& address);

/// Plays a ".wav" file and opens any other with its own program. `procedure` is the name in the error text.
void playAttachedFile(const QString& path, const QString& procedure);

#include "zudu/editors/TaskFollowUp.h"

#include "ZuduComponents/records/CTask.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/base/Clock.h"
#include "platform/desktop/MailDelivery.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Launching.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Widgets.h"

namespace {

QString statusText(int statusID)
{
    const std::shared_ptr<CTag> status = gobjSession->GetTaskStatus(statusID);
    return status ? status->Text : "unknown";
}

} // namespace

void announceStatusChange(CTask& task, int oldStatusID)
{
    CNotification& notification = task.Notification();
    const QString change =
        QString(" (status has been changed from %1 to %2)").arg(statusText(oldStatusID), statusText(task.StatusID()));
    const MailMessage mail = {notification.Email(), notification.CC(), notification.BCC(),
                              notification.Subject() + change, notification.Message()};
    if (!mail.hasRecipients())
        return;

    const BusyPointer busy;
    std::optional<QString> error;
    sendEmailMessage(mail, [&](const std::optional<QString>& outcome) { error = outcome; });
    MailDelivery::waitForAll();

    notification.SetStatus(error ? NS_ERRORS : NS_SENTOK);
    notification.SetSendingDate(Clock::now());
    if (!notification.Save())
        throw sessionFailure();
    if (error)
        throw Failure(*error);
}

bool storeNextOccurrence(CTask& task, int folderID)
{
    if (statusText(task.StatusID()) != u"Completed" || task.Recurrence().IsEmpty())
        return false;

    if (!unlessFailed([&] { return task.ApplyRecurrence(); }))
        return false;
    task.SetFolderID(folderID);
    checkSession(task.Save());
    return true;
}

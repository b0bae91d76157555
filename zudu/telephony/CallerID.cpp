#include "zudu/telephony/CallerID.h"

#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CPhoneLog.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/base/Clock.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Settings.h"
#include "zudu/common/Workspace.h"
#include "zudu/telephony/CallNote.h"
#include "zudu/telephony/Modem.h"

#include <QWidget>

CallerID::CallerID(Workspace& workspace, QObject* parent) : QObject(parent), mWorkspace(workspace)
{
    connect(&Modem::instance(), &Modem::callerNumber, this, &CallerID::answer);
}

void CallerID::start()
{
    if (setting::CallerID())
        Modem::instance().startCallerID();
}

void CallerID::stop()
{
    if (setting::CallerID())
        Modem::instance().stopCallerID();
}

void CallerID::answer(const QString& number)
{
    QWidget* window = mWorkspace.mainWindow();
    // A window hidden in the tray cannot take the focus; the call is logged all the same.
    if (window && window->isVisible())
        window->activateWindow();
    guarded(
        window, "tmCallerID_Timer", [&] { logAndAsk(number); }, "Error");
}

void CallerID::logAndAsk(const QString& number)
{
    const auto call = gobjSession->CreatePhoneLog();
    if (!call)
        throw sessionFailure();
    call->SetDirection(DIR_INCOMING);
    call->SetPhoneNumber(number);
    call->SetRecordDate(Clock::now());
    call->SetContactID(gobjSession->GetContactIDByPhoneNumber(number));
    checkSession(call->Save());
    if (mAsking)
        return;

    std::shared_ptr<CContact> contact;
    if (call->ContactID() >= 1) {
        contact = gobjSession->GetContact(call->ContactID());
        if (!contact)
            throw sessionFailure();
    }
    const QString caller = contact ? contact->FullName() : number;
    mAsking = true;
    const auto answer = prompt::show(mWorkspace.mainWindow(),
                                     {"Incoming call from " + caller + ". Do you want to create a note for it?",
                                      {},
                                      QMessageBox::Information,
                                      QMessageBox::Yes | QMessageBox::No});
    mAsking = false;
    if (answer != QMessageBox::Yes)
        return;
    const QString title = contact ? callNoteTitle(*contact, number) : "Incoming call from " + number;
    openCallNote(mWorkspace, contact ? "Incoming call from " + title : title, true);
}

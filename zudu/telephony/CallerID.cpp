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
        window, "tmCallerID_Timer", [&] { log(number); }, "Error");
    if (mAsking)
        return;
    mAsking = true;
    while (!mWaiting.isEmpty()) {
        const Call call = mWaiting.takeFirst();
        guarded(
            window, "tmCallerID_Timer", [&] { ask(call); }, "Error");
    }
    mAsking = false;
}

void CallerID::log(const QString& number)
{
    const auto call = gobjSession->CreatePhoneLog();
    if (!call)
        throw sessionFailure();
    call->SetDirection(DIR_INCOMING);
    call->SetPhoneNumber(number);
    call->SetRecordDate(Clock::now());
    call->SetContactID(gobjSession->GetContactIDByPhoneNumber(number));
    checkSession(call->Save());
    mWaiting.append({number, call->ContactID()});
}

void CallerID::ask(const Call& call)
{
    std::shared_ptr<CContact> contact;
    if (call.contactID >= 1) {
        contact = gobjSession->GetContact(call.contactID);
        if (!contact)
            throw sessionFailure();
    }
    const QString& number = call.number;
    const QString caller = contact ? contact->FullName() : number;
    const auto answer = prompt::show(mWorkspace.mainWindow(),
                                     {"Incoming call from " + caller + ". Do you want to create a note for it?",
                                      {},
                                      QMessageBox::Information,
                                      QMessageBox::Yes | QMessageBox::No});
    if (answer != QMessageBox::Yes)
        return;
    const QString title = contact ? callNoteTitle(*contact, number) : "Incoming call from " + number;
    openCallNote(mWorkspace, contact ? "Incoming call from " + title : title, true);
}

#include "zudu/telephony/frmDialStatus.h"

#include "ZuduComponents/records/CPhoneLog.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/base/Clock.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Settings.h"
#include "zudu/common/Widgets.h"
#include "zudu/telephony/CallerID.h"
#include "zudu/telephony/DialString.h"
#include "zudu/telephony/Modem.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

int openWindows = 0;

const QString pickUpText = "Please pick up the phone and either press Enter or click Disconnect";

} // namespace

frmDialStatus::frmDialStatus(const QString& number, int contactID, QWidget* parent)
    : QDialog(parent), mNumber(number), mContactID(contactID), mDisplay(plainLabel("lblDisplay"))
{
    setObjectName("frmDialStatus");
    setWindowTitle("Call Status");
    mDisplay->setWordWrap(true);
    mDisplay->setMinimumWidth(320);
    auto* disconnect = named<QPushButton>("cmdCancel", "&Disconnect");
    disconnect->setDefault(true);
    connect(disconnect, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mDisplay, 1);
    layout->addWidget(disconnect, 0, Qt::AlignCenter);
    ++openWindows;
}

frmDialStatus::~frmDialStatus()
{
    if (mActivated)
        release();
    --openWindows;
}

bool frmDialStatus::anyOpen()
{
    return openWindows > 0;
}

void frmDialStatus::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (mActivated)
        return;
    mActivated = true;
    QTimer::singleShot(0, this, &frmDialStatus::Dial);
}

void frmDialStatus::done(int result)
{
    if (mActivated)
        release();
    QDialog::done(result);
}

void frmDialStatus::Dial()
{
    if (!mActivated)
        return;
    Modem& modem = Modem::instance();
    modem.stopCallerID();
    connect(&modem, &Modem::stateChanged, this, &frmDialStatus::showStage);
    connect(&modem, &Modem::dialled, this, &frmDialStatus::dialled);
    connect(&modem, &Modem::dialFailed, this, &frmDialStatus::endWith);
    mHolding = true;
    if (!modem.dial(dialCommand(mNumber, DialSettings::stored()), setting::ModemInitialization()))
        endWith("Port is busy. Please retry.");
}

void frmDialStatus::showStage()
{
    switch (Modem::instance().state()) {
    case Modem::State::Initializing:
        mDisplay->setText("Initialize modem ");
        break;
    case Modem::State::Dialing:
        mDisplay->setText("Dialing " + mNumber);
        break;
    default:
        break;
    }
}

void frmDialStatus::dialled()
{
    QApplication::beep();
    mDisplay->setText(pickUpText);
    QString failure;
    try {
        logCall();
        return;
    } catch (...) {
        failure = currentErrorText("Dial");
    }
    Modem::instance().hangUp();
    endWith(failure);
}

void frmDialStatus::logCall()
{
    const auto call = gobjSession->CreatePhoneLog();
    if (!call)
        throw sessionFailure();
    call->SetContactID(mContactID);
    call->SetDirection(DIR_OUTGOING);
    call->SetPhoneNumber(mNumber);
    call->SetRecordDate(Clock::now());
    checkSession(call->Save());
}

void frmDialStatus::endWith(const QString& text)
{
    Modem::instance().disconnect(this);
    mHolding = false;
    mDisplay->setText(text);
}

void frmDialStatus::release()
{
    mActivated = false;
    Modem& modem = Modem::instance();
    modem.disconnect(this);
    if (mHolding)
        modem.hangUp();
    mHolding = false;
    CallerID::start();
}

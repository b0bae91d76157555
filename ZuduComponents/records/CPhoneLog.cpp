#include "ZuduComponents/records/CPhoneLog.h"

#include "ZuduComponents/session/Sequences.h"
#include "platform/base/Clock.h"

const RecordTable CPhoneLog::table{
    "CPhoneLog",
    "PhoneLogs",
    {"PL_ID", sequence::phoneLog},
    {
        {"PL_ContactID", &CPhoneLog::mContactID},
        {"PL_DateLastUpdate", &CPhoneLog::mDateLastUpdate, nullptr, RecordField::Stamp},
        {"PL_Subject", &CPhoneLog::mSubject},
        {"PL_Notes", &CPhoneLog::mNotes},
        {"PL_RecordDate", &CPhoneLog::mRecordDate},
        {"PL_PhoneNumber", &CPhoneLog::mPhoneNumber},
        {"PL_Direction", &CPhoneLog::mDirection},
    },
};

void CPhoneLog::store()
{
    if (!isRowDue())
        return;
    const Date now = Clock::now();
    mDateLastUpdate = now;
    writeRow(now);
}

void CPhoneLog::rowVanished()
{
    throw deletedMeanwhile("call");
}

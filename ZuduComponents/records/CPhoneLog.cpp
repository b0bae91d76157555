#include "ZuduComponents/records/CPhoneLog.h"

#include "ZuduComponents/session/Sequences.h"

const RecordTable CPhoneLog::table{
    "CPhoneLog",
    "PhoneLogs",
    {"PL_ID", sequence::phoneLog},
    {
        {"PL_ContactID", &CPhoneLog::mContactID},
        {"PL_DateLastUpdate", &CPhoneLog::mDateLastUpdate},
        {"PL_Subject", &CPhoneLog::mSubject},
        {"PL_Notes", &CPhoneLog::mNotes},
        {"PL_RecordDate", &CPhoneLog::mRecordDate},
        {"PL_PhoneNumber", &CPhoneLog::mPhoneNumber},
        {"PL_Direction", &CPhoneLog::mDirection},
    },
};

void CPhoneLog::rowVanished()
{
    throw deletedMeanwhile("call");
}

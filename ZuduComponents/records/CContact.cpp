#include "ZuduComponents/records/CContact.h"

#include "ZuduComponents/records/DerivedEntry.h"
#include "ZuduComponents/records/FieldDisplay.h"
#include "ZuduComponents/session/ErrorState.h"
#include "ZuduComponents/session/Sequences.h"

using enum RecordField::Trait;

namespace {

QString defaultPhoneName(const Record&, const FieldValue& phone)
{
    static const QStringList names{"Home", "Mobile", "Work", "Work Plus Extension"};
    return names.value(std::get<int>(phone));
}

RecurrenceRule yearlyOn(Date date)
{
    return {.type = REC_YEARLY, .options1 = date.month() - 1, .options2 = date.day()};
}

} // namespace

const ItemTable CContact::table{
    "CContact",
    "Contacts",
    {"CNT_ID", sequence::contact},
    // A name that was never entered is Null, one that was emptied is the empty text; the two sort alike.
    {"CNT_FolderID",
     {{"CNT_LastName", true}, {"CNT_FirstName", true}, {"CNT_MI", true}},
     sessionError::noContact,
     "No contact found"},
    {
        {"CNT_FirstName", &CContact::mFirstName, "First name: "},
        {"CNT_LastName", &CContact::mLastName, "Last name: "},
        {"CNT_MI", &CContact::mMI, "Middle: "},
        {"CNT_Suffix", &CContact::mSuffix, "Suffix: "},
        {"CNT_Dear", &CContact::mDear, "Dear: "},
        {"CNT_Address", &CContact::mAddress, "Address: "},
        {"CNT_City", &CContact::mCity, "City: "},
        {"CNT_Country", &CContact::mCountry, "Country: ", Unlisted},
        {"CNT_State", &CContact::mState, "State: ", Unlisted},
        {"CNT_PostalCode", &CContact::mPostalCode, "Postal code: "},
        {"CNT_Region", &CContact::mRegion, "Region: "},
        {"CNT_Phone", &CContact::mPhone, "Phone: "},
        {"CNT_MobilePhone", &CContact::mMobilePhone, "Mobile phone: "},
        {"CNT_Email", &CContact::mEmail, "Email: "},
        {"CNT_URL", &CContact::mURL, "URL: "},
        {"CNT_Company", &CContact::mCompany, "Company: "},
        {"CNT_WorkAddress", &CContact::mWorkAddress, "Work address: "},
        {"CNT_WorkCity", &CContact::mWorkCity, "Work city: "},
        {"CNT_WorkCountry", &CContact::mWorkCountry, "Work country: ", Unlisted},
        {"CNT_WorkState", &CContact::mWorkState, "Work state: ", Unlisted},
        {"CNT_WorkPostalCode", &CContact::mWorkPostalCode, "Work postal code: "},
        {"CNT_WorkRegion", &CContact::mWorkRegion, "Work region: "},
        {"CNT_WorkPhone", &CContact::mWorkPhone, "Work phone: "},
        {"CNT_WorkExtension", &CContact::mWorkExtension, "Work extension: "},
        {"CNT_WorkFax", &CContact::mWorkFax, "Work fax: "},
        {"CNT_WorkEmail", &CContact::mWorkEmail, "Work email: "},
        {"CNT_WorkURL", &CContact::mWorkURL, "Work URL: ", Trimmed},
        {"CNT_WorkDepartment", &CContact::mWorkDepartment, "Work department: "},
        {"CNT_WorkOffice", &CContact::mWorkOffice, "Work office: ", Unlisted},
        {"CNT_Profession", &CContact::mProfession, "Profession: "},
        {"CNT_JobTitle", &CContact::mJobTitle, "Job title: "},
        {"CNT_AssistantName", &CContact::mAssistantName, "Assistant name: "},
        {"CNT_ReferredBy", &CContact::mReferredBy, "Referred by: "},
        {"CNT_Notes", &CContact::mNotes, "Notes: "},
        {"CNT_CustomField1", &CContact::mCustomField1, "Custom Field 1: ", Captioned},
        {"CNT_CustomField2", &CContact::mCustomField2, "Custom Field 2: ", Captioned},
        {"CNT_FolderID", &CContact::mFolderID, "Folder: ", Internal, display::folderName},
        {"CNT_CategoryID", &CContact::mCategoryID, "Category: ", Unlisted, display::categoryName},
        {"CNT_LastMeetingDate", &CContact::mLastmeetingDate, "Last meeting date: ", 0, display::shortDate},
        {"CNT_Anniversary", &CContact::mAnniversary, "Anniversary: ", 0, display::shortDate},
        {"CNT_BirthDate", &CContact::mBirthDate, "Birth date: ", 0, display::shortDate},
        {"CNT_DateLastUpdate", &CContact::mDateLastUpdate, "Date last update: ", Internal | Stamp, display::anyDate},
        {"CNT_DefaultPhone", &CContact::mDefaultPhoneNo, "Default phone: ", Incidental, defaultPhoneName},
    },
};

const QStringList CContact::nameColumns = {"CNT_LastName", "CNT_FirstName", "CNT_MI", "CNT_Suffix"};

QString CContact::FullName() const
{
    QString name = mLastName;
    if (!mLastName.isEmpty() && !mFirstName.isEmpty())
        name += u", ";
    name += mFirstName;
    if (!mMI.isEmpty())
        name += ' ' + mMI + '.';
    if (!mSuffix.isEmpty())
        name += ' ' + mSuffix;
    return name;
}

QString CContact::callNotesTitle() const
{
    return (FirstName() + LastName() + MI()).isEmpty() ? Company() : FullName();
}

void CContact::CopyCompanyInformation(const CContact* source)
{
    constexpr QString CContact::*companyFields[] = {
        &CContact::mCompany,       &CContact::mWorkAddress,    &CContact::mWorkCity,   &CContact::mWorkState,
        &CContact::mWorkCountry,   &CContact::mWorkPostalCode, &CContact::mWorkRegion, &CContact::mWorkPhone,
        &CContact::mWorkExtension, &CContact::mWorkFax,        &CContact::mWorkEmail,  &CContact::mWorkURL,
        &CContact::mWorkOffice,    &CContact::mWorkDepartment, &CContact::mProfession, &CContact::mAssistantName,
    };
    if (!source)
        return;
    for (const auto field : companyFields)
        assign(this->*field, source->*field);
}

void CContact::SetDefaults(const QString& dear, const QString& city, const QString& state, const QString& zip,
                           const QString& area, const QString& workCity, const QString& workState,
                           const QString& workZip, const QString& workArea)
{
    mDear = dear;
    mCity = city;
    mState = state;
    mPostalCode = zip;
    mPhone = area;
    mWorkCity = workCity;
    mWorkState = workState;
    mWorkPostalCode = workZip;
    mWorkPhone = workArea;
}

FieldValue CContact::listValue(const QString& key) const
{
    if (key == u"CNT_FullName")
        return FullName();
    if (key == u"CNT_DefaultPhone")
        return defaultPhoneName(*this, mDefaultPhoneNo);
    return ItemRecord::listValue(key);
}

const RecordField* CContact::listedField(const QString& key) const
{
    if (key == u"CNT_FullName" || key == u"CNT_DefaultPhone")
        return nullptr;
    // Saved list layouts hold this spelling.
    if (key == u"CNT_Workoffice")
        return table.find("CNT_WorkOffice");
    return ItemRecord::listedField(key);
}

QStringList CContact::listedColumns(const QStringList& keys)
{
    QStringList columns = nameColumns;
    // The stamp tells, to a list's delete, that another user saved the contact since the list read it.
    columns << "CNT_FolderID"
            << "CNT_CategoryID"
            << "CNT_Company"
            << "CNT_DateLastUpdate";
    for (const QString& key : keys) {
        // Found in any case, as the office's other spelling is.
        const RecordField* field = table.find(key);
        if (field && !columns.contains(field->column, Qt::CaseInsensitive))
            columns << field->column;
    }
    return columns;
}

void CContact::storeDependents(bool rowWritten)
{
    if (!rowWritten)
        return;
    const QString name = nameInCalendar();
    DerivedEntry::anniversary.update(*this, mAnniversary, name, yearlyOn(mAnniversary));
    DerivedEntry::birthday.update(*this, mBirthDate, name, yearlyOn(mBirthDate));
}

QString CContact::nameInCalendar() const
{
    if (mFirstName.isEmpty() && mLastName.isEmpty())
        return mCompany;
    return mFirstName + (mMI.isEmpty() ? "" : " ") + mMI + ' ' + mLastName;
}

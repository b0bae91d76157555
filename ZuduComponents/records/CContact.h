#pragma once

#include "ZuduComponents/records/ItemRecord.h"

enum DEFAULTPHONE : int { DP_HOME = 0, DP_MOBILE = 1, DP_WORK = 2, DP_WORKPLUSEXT = 3 };

/// An entry of the address book. Save keeps its birthday and anniversary in the calendar in step.
///
/// Field2String also answers to "CNT_FullName", spells the office "CNT_Workoffice", and knows no states and countries.
class CContact final : public ItemRecord {
public:
    static const ItemTable table;
    /// The columns that displayName reads.
    static const QStringList nameColumns;

    CContact() : ItemRecord(table) {}

    RECORD_PROPERTY(QString, FirstName)
    RECORD_PROPERTY(QString, LastName)
    RECORD_PROPERTY(QString, MI)
    RECORD_PROPERTY(QString, Suffix)
    RECORD_PROPERTY(QString, Dear)

    RECORD_PROPERTY(QString, Address)
    RECORD_PROPERTY(QString, City)
    RECORD_PROPERTY(QString, State)
    RECORD_PROPERTY(QString, Country)
    RECORD_PROPERTY(QString, PostalCode)
    RECORD_PROPERTY(QString, Region)
    RECORD_PROPERTY(QString, Phone)
    RECORD_PROPERTY(QString, MobilePhone)
    RECORD_PROPERTY(QString, Email)
    RECORD_PROPERTY(QString, URL)

    RECORD_PROPERTY(QString, Company)
    RECORD_PROPERTY(QString, JobTitle)
    RECORD_PROPERTY(QString, WorkAddress)
    RECORD_PROPERTY(QString, WorkCity)
    RECORD_PROPERTY(QString, WorkState)
    RECORD_PROPERTY(QString, WorkCountry)
    RECORD_PROPERTY(QString, WorkPostalCode)
    RECORD_PROPERTY(QString, WorkRegion)
    RECORD_PROPERTY(QString, WorkPhone)
    RECORD_PROPERTY(QString, WorkExtension)
    RECORD_PROPERTY(QString, WorkFax)
    RECORD_PROPERTY(QString, WorkEmail)
    RECORD_PROPERTY(QString, WorkURL)
    RECORD_PROPERTY(QString, WorkOffice)
    RECORD_PROPERTY(QString, WorkDepartment)
    RECORD_PROPERTY(QString, Profession)
    RECORD_PROPERTY(QString, AssistantName)

    RECORD_PROPERTY(QString, ReferredBy)
    RECORD_PROPERTY(QString, Notes)
    RECORD_PROPERTY(QString, CustomField1)
    RECORD_PROPERTY(QString, CustomField2)
    RECORD_PROPERTY(Date, BirthDate)
    RECORD_PROPERTY(Date, Anniversary)
    RECORD_PROPERTY(Date, LastmeetingDate)
    RECORD_PROPERTY(DEFAULTPHONE, DefaultPhoneNo, DP_HOME)

    /// "Miller, Ann B. Jr"
    QString FullName() const;
    /// What the titles of the contact's call notes hold: the full name, or the company when the contact has no first,
    /// last or middle name.
    QString callNotesTitle() const;
    /// Takes over the company and the work fields, but not the job title. Does nothing without a source.
    void CopyCompanyInformation(const CContact* source);
    /// Seeds a new contact without marking it modified. The area codes become the beginnings of the phone numbers.
    void SetDefaults(const QString& dear, const QString& city, const QString& state, const QString& zip,
                     const QString& area, const QString& workCity, const QString& workState, const QString& workZip,
                     const QString& workArea);

    FieldValue listValue(const QString& key) const override;
    const RecordField* listedField(const QString& key) const override;
    QString displayName() const override { return FullName(); }
    /// The columns that listValue reads for these keys, with the folder, the category, the names and the company,
    /// which every list of contacts looks at. Keys that name no column of the table add none.
    static QStringList listedColumns(const QStringList& keys);

private:
    void storeDependents(bool rowWritten) override;
    Undo checkpoint() override { return checkpointOf(*this); }

    QString nameInCalendar() const;
};

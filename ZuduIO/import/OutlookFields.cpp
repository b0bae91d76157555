#include "ZuduIO/import/OutlookFields.h"

#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CTask.h"
#include "ZuduIO/OutlookTasks.h"
#include "platform/base/Text.h"
#include "platform/outlook/OutlookItem.h"

namespace {

using enum OutlookText;
using enum OutlookDate;

constexpr int nameWidth = 32;
constexpr int companyWidth = 64;
constexpr int subjectWidth = 255;
constexpr int anyWidth = std::numeric_limits<int>::max();

constexpr struct {
    OutlookText property;
    void (CContact::*set)(const QString&);
    int width;
} contactTexts[] = {
    {LastName, &CContact::SetLastName, nameWidth},
    {FirstName, &CContact::SetFirstName, nameWidth},
    {MiddleName, &CContact::SetMI, nameWidth},
    {Suffix, &CContact::SetSuffix, 4},
    {Title, &CContact::SetDear, 8},
    {HomeAddressStreet, &CContact::SetAddress, 255},
    {HomeAddressCity, &CContact::SetCity, 48},
    {HomeAddressPostalCode, &CContact::SetPostalCode, 20},
    {HomeAddressCountry, &CContact::SetCountry, 128},
    {HomeAddressState, &CContact::SetState, 128},
    {HomeTelephoneNumber, &CContact::SetPhone, 32},
    {MobileTelephoneNumber, &CContact::SetMobilePhone, 32},
    {Email1Address, &CContact::SetEmail, 64},
    {CompanyName, &CContact::SetCompany, companyWidth},
    {Department, &CContact::SetWorkDepartment, 32},
    {OfficeLocation, &CContact::SetWorkOffice, 32},
    {JobTitle, &CContact::SetJobTitle, 32},
    {Profession, &CContact::SetProfession, 32},
    {AssistantName, &CContact::SetAssistantName, 50},
    {BusinessAddressStreet, &CContact::SetWorkAddress, 255},
    {BusinessAddressCity, &CContact::SetWorkCity, 48},
    {BusinessAddressState, &CContact::SetWorkState, 128},
    {BusinessAddressPostalCode, &CContact::SetWorkPostalCode, 20},
    {BusinessAddressCountry, &CContact::SetWorkCountry, 128},
    {BusinessTelephoneNumber, &CContact::SetWorkPhone, 32},
    {Email2Address, &CContact::SetWorkEmail, 64},
    {BusinessFaxNumber, &CContact::SetWorkFax, 32},
    {InternetFreeBusyAddress, &CContact::SetWorkURL, 64},
    {ReferredBy, &CContact::SetReferredBy, 32},
    {Body, &CContact::SetNotes, anyWidth},
};

/// Never ends in half a character.
QString cut(const QString& text, int width)
{
    return text.size() <= width ? text : text.first(text[width].isLowSurrogate() ? width - 1 : width);
}

/// Some columns are stored without the blanks around them.
QString comparable(const QString& text)
{
    return withLineEnds(text.trimmed(), "\r\n").toCaseFolded();
}

QList<QStringList> wholeOrCut(const QStringList& texts, int width)
{
    QList<QStringList> names{{}};
    for (const QString& text : texts) {
        QStringList spellings{comparable(text), comparable(cut(text, width))};
        spellings.removeDuplicates();
        for (const QStringList& start : std::exchange(names, {})) {
            for (const QString& spelling : spellings)
                names += start + QStringList(spelling);
        }
    }
    return names;
}

bool isBlank(const QStringList& texts)
{
    return texts.join(QString()).trimmed().isEmpty();
}

} // namespace

Date IsValidDate(Date date)
{
    return date >= Date::of(1800, 1, 1) && date <= Date::of(3000, 1, 1) ? date : Date();
}

void fillFromOutlook(CContact& contact, const OutlookItem& item)
{
    for (const auto& [property, set, width] : contactTexts)
        (contact.*set)(cut(item.get(property), width));
    contact.SetBirthDate(IsValidDate(item.get(Birthday)));
    contact.SetAnniversary(IsValidDate(item.get(Anniversary)));
}

void fillFromOutlook(CEvent& event, const OutlookItem& item)
{
    event.SetText(cut(item.get(Subject), subjectWidth));
    event.SetLocation(cut(item.get(Location), 128));
    event.SetReminder(item.reminder().value_or(-1));
    event.SetStartDate(IsValidDate(item.get(Start)));
    event.SetEndDate(IsValidDate(item.get(End)));
}

void fillFromOutlook(CNote& note, const OutlookItem& item)
{
    note.SetText(item.get(Body));
    note.SetTitle(item.get(Subject));
}

void fillFromOutlook(CTask& task, const OutlookItem& item)
{
    task.SetName(cut(item.get(Subject), subjectWidth));
    task.SetDescription(item.get(Body));
    task.SetCompleted(item.percentComplete());
    task.SetStatusID(-1);
    for (const auto& [id, status] : outlookStatusIDs) {
        if (item.status() == status)
            task.SetStatusID(id);
    }
    for (const auto& [priority, importance] : outlookPriorities) {
        if (item.importance() == importance)
            task.SetPriority(priority);
    }
    task.SetStartDate(IsValidDate(item.get(StartDate)));
    task.SetDueDate(IsValidDate(item.get(DueDate)));
    task.SetDateCompleted(IsValidDate(item.get(DateCompleted)));
}

QStringList matchName(const CContact& contact)
{
    const QStringList names{comparable(contact.FirstName()), comparable(contact.LastName()), comparable(contact.MI())};
    return isBlank(names) ? QStringList(comparable(contact.Company())) : names;
}

QStringList matchName(const ItemRecord& record)
{
    return {comparable(record.displayName())};
}

QList<QStringList> namesMatchingContact(const OutlookItem& item)
{
    const QStringList names{item.get(FirstName), item.get(LastName), item.get(MiddleName)};
    if (!isBlank(names))
        return wholeOrCut(names, nameWidth);
    const QStringList company{item.get(CompanyName)};
    return isBlank(company) ? QList<QStringList>() : wholeOrCut(company, companyWidth);
}

QList<QStringList> namesMatchingSubject(const OutlookItem& item)
{
    return wholeOrCut({item.get(Subject)}, subjectWidth);
}

QList<QStringList> namesMatchingNote(const OutlookItem& item)
{
    return wholeOrCut({item.get(Subject)}, anyWidth);
}

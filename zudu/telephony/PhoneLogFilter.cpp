#include "zudu/telephony/PhoneLogFilter.h"

#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/base/DateFormat.h"
#include "zudu/common/Loading.h"

#include <QHash>

QString PhoneLogFilter::criteria() const
{
    QStringList conditions;
    if (direction)
        conditions << "PL_Direction = ?";
    if (after)
        conditions << "PL_RecordDate >= ?";
    if (before)
        conditions << "PL_RecordDate < ?";
    return conditions.join(" AND ");
}

Values PhoneLogFilter::values() const
{
    Values values;
    if (direction)
        values.push_back(int(*direction));
    if (after)
        values.push_back(Date(*after));
    if (before)
        values.push_back(Date(before->addDays(1)));
    return values;
}

std::vector<PhoneLogRow> loadPhoneLogRows(CSession& session, const PhoneLogFilter& filter)
{
    const QString criteria = filter.criteria();
    const Values values = filter.values();
    CPhoneLogs calls;
    checkSession(session.LoadPhoneLogsWithCriteria(calls, criteria, values));

    const QString calledIDs = "SELECT PL_ContactID FROM PhoneLogs" + (criteria.isEmpty() ? "" : " WHERE " + criteria);
    CContacts contacts;
    checkSession(session.LoadContactsWithCriteria(contacts, "CNT_ID IN (" + calledIDs + ")", values));
    QHash<int, std::shared_ptr<CContact>> contactByID;
    for (const auto& contact : contacts)
        contactByID.insert(contact->ID(), contact);

    std::vector<PhoneLogRow> rows;
    rows.reserve(calls.Count());
    for (const auto& call : calls) {
        PhoneLogRow row{.id = call->ID(),
                        .direction = call->Direction(),
                        .number = call->PhoneNumber(),
                        .date = formatDate(call->RecordDate()),
                        .subject = call->Subject()};
        if (const auto contact = call->ContactID() > 0 ? contactByID.value(call->ContactID()) : nullptr) {
            row.name = contact->FullName();
            row.company = contact->Company();
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

#include "bench/SeedDatabase.h"

#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CTask.h"
#include "ZuduComponents/session/CSession.h"
#include "ZuduComponents/session/Schema.h"
#include "platform/base/Clock.h"
#include "platform/database/Connection.h"

#include <QStringList>

#include <random>

namespace {

const QStringList firstNames = {"Ann",   "Bernd", "Chloé",   "Dmitri", "Eva",  "Farid", "Grete",
                                "Hiro",  "Inés",  "Jonas",   "Kalle",  "Lena", "Mateo", "Nora",
                                "Oskar", "Priya", "Quentin", "Rosa",   "Sven", "Tuğba"};
const QStringList lastNames = {"Miller", "Schmidt", "Dubois", "Ivanov", "Rossi",   "Haddad",   "Nilsson", "Tanaka",
                               "García", "Weber",   "Öztürk", "Novak",  "Fischer", "Kowalski", "Brown",   "Moreau"};
const QStringList cities = {"Springfield", "Lyon", "Graz", "Malmö", "Porto", "Aarhus", "Leeds", "Brno", "Turin"};
const QStringList words = {"budget", "review",  "call", "dentist", "lunch",  "offsite", "invoice", "school",
                           "flight", "meeting", "plan", "report",  "garden", "party",   "visit",   "training"};

/// Deterministic choices, so that every run measures the same data.
class Dice {
public:
    int below(int count) { return std::uniform_int_distribution(0, count - 1)(mEngine); }
    const QString& of(const QStringList& list) { return list[below(int(list.size()))]; }
    QString digits(int count)
    {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QChar('0' + below(10));
        return text;
    }
    QString sentence(int wordCount)
    {
        QStringList chosen;
        for (int i = 0; i < wordCount; ++i)
            chosen << of(words);
        return chosen.join(' ');
    }

private:
    std::mt19937 mEngine{20261228};
};

int folderNamed(Connection& database, const QString& name)
{
    return database.queryInteger("SELECT FLD_ID FROM Folders WHERE FLD_Name = ? AND FLD_Protected = 1", {name}).value();
}

void addContacts(CSession& session, Dice& dice, int count)
{
    const int folder = folderNamed(session.database(), "Contacts");
    const Date today = Clock::today();
    for (int i = 0; i < count; ++i) {
        const auto contact = session.require(session.CreateContact());
        contact->SetFolderID(folder);
        contact->SetFirstName(dice.of(firstNames));
        contact->SetLastName(dice.of(lastNames) + QString::number(i));
        contact->SetMI(QString(QChar('A' + dice.below(26))));
        contact->SetDear("Dear " + contact->FirstName());
        contact->SetAddress(QString("%1 %2 Street").arg(1 + dice.below(200)).arg(dice.of(lastNames)));
        contact->SetCity(dice.of(cities));
        contact->SetState("Oregon");
        contact->SetCountry("United States");
        contact->SetPostalCode(dice.digits(5));
        contact->SetPhone("+1 503 " + dice.digits(7));
        contact->SetMobilePhone("+1 971 " + dice.digits(7));
        contact->SetEmail(contact->FirstName().toLower() + QString::number(i) + "@example.org");
        contact->SetURL("https://example.org/~" + QString::number(i));
        contact->SetCompany(dice.of(lastNames) + " & Co");
        contact->SetJobTitle("Engineer");
        contact->SetWorkAddress(QString("%1 Market Square").arg(1 + dice.below(90)));
        contact->SetWorkCity(dice.of(cities));
        contact->SetWorkPhone("+1 503 " + dice.digits(7));
        contact->SetNotes(dice.sentence(12));
        if (i % 3 == 0)
            contact->SetBirthDate(today.addDays(-365 * 20 - dice.below(365 * 50)));
        session.require(contact->Save());
    }
}

RecurrenceRule someRule(Dice& dice, Date start)
{
    switch (dice.below(4)) {
    case 0:
        return {.type = REC_DAILY, .options1 = 1 + dice.below(3)};
    case 1:
        return {.type = REC_WEEKLY, .options1 = 1, .weekdays = 1 << start.weekday()};
    case 2:
        return {.type = REC_MONTHLY, .options1 = start.day(), .options2 = 1};
    default:
        return {.type = REC_YEARLY, .options1 = start.month() - 1, .options2 = start.day()};
    }
}

void addEvents(CSession& session, Dice& dice, int count, int seriesCount)
{
    const int folder = folderNamed(session.database(), "Calendar");
    const Date firstDay = Clock::today().addYears(-5);
    const int span = firstDay.daysTo(Clock::today().addYears(5));
    for (int i = 0; i < count + seriesCount; ++i) {
        const bool isSeries = i >= count;
        const Date start = isSeries ? Clock::today().addYears(-10).addDays(dice.below(28)).addSeconds(9 * 3600)
                                    : firstDay.addDays(dice.below(span)).addSeconds(dice.below(48) * 1800);
        const auto event = session.require(session.CreateEvent());
        event->SetFolderID(folder);
        event->SetText(dice.sentence(3));
        event->SetLocation(dice.of(cities));
        event->SetStartDate(start);
        event->SetEndDate(start.addSeconds((1 + dice.below(4)) * 1800));
        event->SetReminder(i % 4 == 0 ? REMINDER15MIN : -1);
        if (isSeries) {
            CRecurrence recurrence;
            recurrence.setRule(someRule(dice, start));
            recurrence.SetOccurencesNo(0);
            recurrence.SetEndDate({});
            event->SetRecurrence(recurrence);
        }
        session.require(event->Save());
    }
}

void addTasks(CSession& session, Dice& dice, int count)
{
    const int folder = folderNamed(session.database(), "Tasks");
    for (int i = 0; i < count; ++i) {
        const auto task = session.require(session.CreateTask());
        task->SetFolderID(folder);
        task->SetName(dice.sentence(4));
        task->SetDescription(dice.sentence(10));
        task->SetPriority("Normal");
        task->SetStatusID(1 + dice.below(6));
        task->SetStartDate(Clock::today().addDays(dice.below(720) - 360));
        if (i % 2 == 0)
            task->SetDueDate(task->StartDate().addDays(dice.below(30)));
        session.require(task->Save());
    }
}

void addNotes(CSession& session, Dice& dice, int count)
{
    const int folder = folderNamed(session.database(), "Notes");
    for (int i = 0; i < count; ++i) {
        const auto note = session.require(session.CreateNote());
        note->SetFolderID(folder);
        note->SetTitle(dice.sentence(3));
        note->SetText(dice.sentence(60));
        session.require(note->Save());
    }
}

void addAlarms(CSession& session, Dice& dice, int count)
{
    const int folder = folderNamed(session.database(), "Alarms");
    for (int i = 0; i < count; ++i) {
        const auto alarm = session.require(session.CreateAlarm());
        alarm->SetFolderID(folder);
        alarm->SetText(dice.sentence(3));
        alarm->SetStartDate(Clock::now().addDays(dice.below(400) - 200));
        alarm->SetReminder(REMINDER5MIN);
        session.require(alarm->Save());
    }
}

} // namespace

void seedDatabase(const QString& path, const SeedSize& size)
{
    createDatabase(path, {});
    const auto session = std::make_shared<CSession>();
    session->Connect2Database(path, {}, {});
    session->SetAdministratorRights();
    session->SetUserID(1);

    Dice dice;
    session->inOwnTransaction([&] {
        addContacts(*session, dice, size.contacts);
        addEvents(*session, dice, size.events, size.series);
        addTasks(*session, dice, size.tasks);
        addNotes(*session, dice, size.notes);
        addAlarms(*session, dice, size.alarms);
    });
    session->DisconnectFromDatabase();
}

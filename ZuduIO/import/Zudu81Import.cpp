#include "ZuduIO/import/Zudu81Import.h"

#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CEvent.h"
#include "ZuduComponents/records/CTask.h"
#include "ZuduComponents/session/CSession.h"
#include "ZuduIO/import/ImportRun.h"
#include "platform/base/Clock.h"
#include "platform/base/DateFormat.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/SettingsStore.h"
#include "platform/base/Text.h"

#include <QLocale>

namespace {

constexpr int contactRecordSize = 1595;

struct ContactField {
    int offset;
    int width;
    void (CContact::*set)(const QString&);
    int maxLength = width;
};

constexpr ContactField lastNameField{15, 20, &CContact::SetLastName};
constexpr ContactField contactFields[] = {
    {0, 15, &CContact::SetFirstName},        lastNameField,
    {35, 10, &CContact::SetJobTitle},        {45, 50, &CContact::SetCompany},
    {155, 75, &CContact::SetAddress},        {455, 50, &CContact::SetCountry},
    {505, 30, &CContact::SetPostalCode, 20}, {535, 20, &CContact::SetPhone},
    {555, 20, &CContact::SetWorkPhone},      {575, 20, &CContact::SetWorkFax},
    {620, 20, &CContact::SetMobilePhone},    {640, 100, &CContact::SetEmail, 64},
    {740, 200, &CContact::SetWorkURL, 64},   {940, 30, &CContact::SetDear, 8},
    {995, 250, &CContact::SetNotes},         {1265, 25, &CContact::SetCustomField1},
    {1290, 25, &CContact::SetCustomField2},
};

/// Without its padding, which is blanks or NULs.
QString textOf(const QByteArray& record, const ContactField& field)
{
    const QString padded = decodeWindows1252(record.mid(field.offset, field.width)).remove(QChar::Null);
    QStringView text = padded;
    while (text.startsWith(' '))
        text = text.sliced(1);
    while (text.endsWith(' '))
        text.chop(1);
    return text.left(field.maxLength).toString();
}

void importContact(ImportRun& run, const QByteArray& record)
{
    const bool isFreeSlot = record.front() == '\0';
    if (isFreeSlot || equalsIgnoringCase(textOf(record, lastNameField), u"DELETED"))
        return;

    const std::shared_ptr<CContact> contact = run.session().CreateContact();
    if (!contact)
        return run.countFailure("contact", textOf(record, lastNameField));
    for (const ContactField& field : contactFields)
        (*contact.*field.set)(textOf(record, field));
    if (!contact->IsEmpty())
        run.save(*contact, "contact");
}

/// The previous version's settings. A list in them is a count, and entries whose keys hold their number.
class OldSettings {
public:
    explicit OldSettings(ImportRun& run) : mRun(run) {}

    QString text(const QString& key) const { return mStore.read(key, {}); }
    Date time(const QString& key) const { return parsed(parseDate(text(key)), key); }

    /// Gives `import` the key of each entry: `prefix` and its number.
    void forEachEntry(const QString& countKey, const QString& prefix,
                      const std::function<void(const QString&)>& import) const
    {
        const int count = parsed(parseInteger(mStore.read(countKey, "0")), countKey);
        for (int index = 0; index < count; ++index) {
            mRun.nextItem();
            import(prefix + QString::number(index + 1));
        }
    }

    void forEachEntry(const QString& list, const std::function<void(const QString&)>& import) const
    {
        forEachEntry(list + "\\NumTasks", list + '\\', import);
    }

private:
    template <typename Value>
    Value parsed(const std::optional<Value>& value, const QString& key) const
    {
        if (!value)
            throw Error(errorNumber::typeMismatch,
                        QString("The setting %1 has the wrong value \"%2\".").arg(key, text(key)));
        return *value;
    }

    ImportRun& mRun;
    SettingsStore mStore{"Kestrova"};
};

void importRecurringTasks(ImportRun& run, const QString& list, RecurrenceRule rule)
{
    constexpr int noEnd = -1;
    rule.count = noEnd;
    const OldSettings settings(run);
    settings.forEachEntry(list, [&](const QString& key) {
        const auto task = run.session().require(run.session().CreateTask());
        task->SetName(settings.text(key + 'M'));
        task->SetStartDate(Clock::today());
        task->Recurrence().setRule(rule);
        run.save(*task, "Tasks");
    });
}

} // namespace

void ImportContactsFromZudu81(ImportRun& run, const QString& path)
{
    run.perform("ImportContactsFromZudu81", [&] {
        const QByteArray file = readFile(path);
        run.expectItems((file.size() + contactRecordSize - 1) / contactRecordSize);
        for (qsizetype start = 0; start < file.size(); start += contactRecordSize) {
            run.nextItem();
            importContact(run, file.mid(start, contactRecordSize));
        }
    });
}

void ImportAlarmsFromZudu81(ImportRun& run)
{
    run.perform("ImportAlarmsFromZudu81", [&] {
        const OldSettings settings(run);
        const Date first = Clock::today().addYears(-1);
        for (Date day = first; day < first.addYears(3); day = day.addDays(1)) {
            const QString list = "Alarms\\" + day.toQDate().toString("MMddyyyy");
            settings.forEachEntry(list, list, [&](const QString& key) {
                const auto alarm = run.session().require(run.session().CreateAlarm());
                const Date time = settings.time(key + 'T');
                alarm->SetText(settings.text(key + 'M'));
                alarm->SetStartDate(day.withTimeOf(time).addSeconds(-time.second()));
                run.save(*alarm, "alarm");
            });
        }
    });
}

void ImportEventsFromZudu81(ImportRun& run)
{
    run.perform("ImportEventsFromZudu81", [&] {
        const OldSettings settings(run);
        const int year = Clock::today().year();
        for (Date day = Date::of(year, 1, 1); day.year() == year; day = day.addDays(1)) {
            const QString month = QLocale().standaloneMonthName(day.month());
            settings.forEachEntry("Events\\" + month + '\\' + day.toQDate().toString("dd"), [&](const QString& key) {
                const auto event = run.session().require(run.session().CreateEvent());
                event->SetText(settings.text(key + 'M'));
                event->SetStartDate(day);
                event->SetEndDate(day.addDays(1));
                run.save(*event, "events");
            });
        }
    });
}

void ImportTasksFromZudu81(ImportRun& run)
{
    run.perform("ImportTasksFromZudu81", [&] {
        const OldSettings settings(run);
        settings.forEachEntry("Tasks", [&](const QString& key) {
            const auto task = run.session().require(run.session().CreateTask());
            task->SetName(settings.text(key));
            if (!task->IsEmpty())
                run.save(*task, "Tasks");
        });
        for (int ahead = 0; ahead < 7; ++ahead) {
            const int weekday = Clock::today().addDays(ahead).weekday();
            importRecurringTasks(run, "Weekly\\" + QLocale().standaloneDayName(weekday + 1),
                                 {.type = REC_WEEKLY, .options1 = 1, .weekdays = 1 << weekday});
        }
        for (int day = 1; day <= 31; ++day) {
            importRecurringTasks(run, "Monthly\\" + QString::number(day),
                                 {.type = REC_MONTHLY, .options1 = day, .options2 = 1});
        }
    });
}

#include "ZuduComponents/records/CTask.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/SettingsStore.h"
#include "platform/jet/JetCatalog.h"
#include "tests/ZuduIO/ExchangeTest.h"
#include "tests/support/Home.h"
#include "tests/support/OldCalendar.h"

#include <QFileInfo>

namespace {

using testing::HasSubstr;

/// A record of the previous version's contacts file: blanks, with `fields` written at their offsets.
QByteArray contactRecord(const std::vector<std::pair<int, QByteArray>>& fields)
{
    QByteArray record(1595, ' ');
    for (const auto& [offset, bytes] : fields)
        record.replace(offset, bytes.size(), bytes);
    return record;
}

class Zudu81ImportTest : public ExchangeTest {
protected:
    Zudu81ImportTest() { Clock::set(at("2025-03-03 10:00")); } // a Monday

    CZuduIO run(const QString& folderName, IMPORT_FILE_FORMAT format, const QString& path = {}, bool succeeds = true)
    {
        CZuduIO io;
        io.Connect2Session(session);
        EXPECT_EQ(io.ImportFile2Folder(*folder(folderName), path, format), succeeds)
            << qUtf8Printable(io.GetEntireErrorDesc());
        return io;
    }

    /// The previous version kept these among the settings of this program.
    SettingsStore oldSettings{"Kestrova"};
};

TEST_F(Zudu81ImportTest, ContactsComeFromTheRecordsThatAreInUse)
{
    QByteArray file;
    file += contactRecord({{0, "Anna"},
                           {15, QByteArray("M\xFCller\0\0\0", 9)},
                           {45, "Caf\xE9 \x80 Co"},
                           {535, "+1 (555) 123-4567 x9"},
                           {575, "  +44 20 7946 0958  "},
                           {995, "line one"}});
    file += contactRecord({{0, "Gone"}, {15, "  deleted  "}});
    file += contactRecord({{0, QByteArray(15, '\0')}, {15, "Free slot"}});
    file += contactRecord({{0, "Ben"}, {15, "Ng"}, {940, "Dear Ben, old friend"}});
    const QString path = homePath("datay.zudu");
    createFile(path, file);

    const CZuduIO io = run("Contacts", IMP_ZUDU81CONTACTS, path);
    EXPECT_EQ(io.ImportedItemsNo(), 2);
    EXPECT_EQ(io.ErrorsItemsNo(), 0);
    EXPECT_EQ(rowsOf("SELECT CNT_FirstName, CNT_LastName, CNT_Company, CNT_Phone, CNT_WorkFax, CNT_Notes, CNT_Dear "
                     "FROM Contacts ORDER BY CNT_ID"),
              (QStringList{"Anna|Müller|Café € Co|+1 (555) 123-4567 x9|+44 20 7946 0958|line one|NULL",
                           "Ben|Ng|NULL|NULL|NULL|NULL|Dear Ben"}));
}

TEST_F(Zudu81ImportTest, AContactsFileThatCannotBeOpenedFailsAndIsNotCreated)
{
    const QString path = homePath("missing/datay.zudu");
    const CZuduIO io = run("Contacts", IMP_ZUDU81CONTACTS, path, false);
    EXPECT_EQ(io.GetErrorProcedure(), "ImportContactsFromZudu81");
    EXPECT_THAT(io.GetEntireErrorDesc().toStdString(), HasSubstr("File not found"));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(rowCount("Contacts"), 0);

    createFile(homePath("empty.zudu"), {});
    EXPECT_EQ(run("Contacts", IMP_ZUDU81CONTACTS, homePath("empty.zudu")).ImportedItemsNo(), 0);
}

TEST_F(Zudu81ImportTest, AlarmsFromAYearBackToTwoAheadKeepTheirMinute)
{
    const auto alarm = [&](const QString& day, const QString& message, const QString& time) {
        oldSettings.write("Alarms\\" + day, "1");
        oldSettings.write("Alarms\\" + day + "1M", message);
        oldSettings.write("Alarms\\" + day + "1T", time);
    };
    alarm("03032025", "Today", "14:35:50");
    alarm("03032024", "A year back", "08:00");
    alarm("03022024", "A day too early", "08:00");
    alarm("03022027", "Two years ahead", "09:00");
    alarm("03032027", "A day too late", "09:00");

    EXPECT_EQ(run("Alarms", IMP_ZUDU81).ImportedItemsNo(), 3);
    EXPECT_EQ(rowsOf("SELECT ALA_Text, ALA_StartDate FROM Alarms ORDER BY ALA_StartDate"),
              (QStringList{"A year back|2024-03-03 08:00:00", "Today|2025-03-03 14:35:00",
                           "Two years ahead|2027-03-02 09:00:00"}));

    // The second of two alarms has no time: the first stays saved, and the import fails.
    oldSettings.write("Alarms\\03042025", "2");
    oldSettings.write("Alarms\\030420251M", "First");
    oldSettings.write("Alarms\\030420251T", "10:00");
    oldSettings.write("Alarms\\030420252M", "Second");
    const CZuduIO failed = run("Alarms", IMP_ZUDU81, {}, false);
    EXPECT_EQ(failed.GetErrorProcedure(), "ImportAlarmsFromZudu81");
    EXPECT_EQ(rowCount("Alarms WHERE ALA_Text = 'First'"), 1);
    EXPECT_EQ(rowCount("Alarms WHERE ALA_Text = 'Second'"), 0);
}

TEST_F(Zudu81ImportTest, DayNotesBecomeAllDayEventsOfThisYear)
{
    for (const char* day : {"March\\05", "February\\29"}) {
        oldSettings.write(QString("Events\\%1\\NumTasks").arg(day), "1");
        oldSettings.write(QString("Events\\%1\\1M").arg(day), QString("Note of ") + day);
    }
    EXPECT_EQ(run("Calendar", IMP_ZUDU81).ImportedItemsNo(), 1);
    EXPECT_EQ(rowsOf("SELECT EVE_Text, EVE_StartDate, EVE_EndDate FROM Events"),
              QStringList{"Note of March\\05|2025-03-05 00:00:00|2025-03-06 00:00:00"});
}

TEST_F(Zudu81ImportTest, WeeklyAndMonthlyTasksStartTodayAndNeverEnd)
{
    oldSettings.write("Tasks\\NumTasks", "2");
    oldSettings.write("Tasks\\1", "Once");
    oldSettings.write("Weekly\\Friday\\NumTasks", "1");
    oldSettings.write("Weekly\\Friday\\1M", "Every Friday");
    oldSettings.write("Monthly\\31\\NumTasks", "1");
    oldSettings.write("Monthly\\31\\1M", "Month end");

    // The empty second one-time task is left out.
    EXPECT_EQ(run("Tasks", IMP_ZUDU81).ImportedItemsNo(), 3);
    KeyedCollection<CTask> tasks;
    ASSERT_TRUE(session->LoadTasksWithCriteria(tasks, {}, {}));
    std::map<QString, RecurrenceRule> rules;
    for (const std::shared_ptr<CTask>& task : tasks) {
        rules[task->Name()] = task->Recurrence().rule();
        if (task->Name() != "Once") {
            EXPECT_EQ(task->StartDate(), at("2025-03-03")) << qUtf8Printable(task->Name());
        }
    }
    EXPECT_EQ(rules["Once"].type, REC_EMPTY);
    EXPECT_EQ(rules["Every Friday"],
              (RecurrenceRule{.type = REC_WEEKLY, .options1 = 1, .weekdays = 1 << 4, .count = -1}));
    EXPECT_EQ(rules["Month end"], (RecurrenceRule{.type = REC_MONTHLY, .options1 = 31, .options2 = 1, .count = -1}));
}

TEST_F(Zudu81ImportTest, AFolderOfAnotherKindHasNoSourceToImport)
{
    const CZuduIO notes = run("Notes", IMP_ZUDU81, {}, false);
    EXPECT_FALSE(notes.GetErrorProcedure().isEmpty());
    const CZuduIO tasks = run("Tasks", IMP_ZUDU81CONTACTS, homePath("datay.zudu"), false);
    EXPECT_FALSE(tasks.GetErrorProcedure().isEmpty());
    EXPECT_EQ(rowCount("Notes") + rowCount("Tasks"), 0);
}

TEST_F(Zudu81ImportTest, TheCalendarTableGetsItsTimesOnItsDay)
{
    JetCatalog calendar(homePath("old.mdb"));
    calendar.append(oldAppointments({{at("2004-05-06"), at("1899-12-30 09:15"), at("1899-12-30 10:45"), 0, QString(),
                                      QString(), 0, QString("Dentist")},
                                     {at("2004-05-07"), {}, {}, 0, {}, {}, 0, QString("No times")}}));

    EXPECT_EQ(CZuduIO::sourceFieldNames(calendar.path(), IMP_MDBVORN),
              (QStringList{"Date", "BeginTime", "EndTime", "Picture", "TagVariant", "Notes", "StyleSet", "Desc"}));
    const CZuduIO io = importInto("Calendar", calendar.path(), IMP_MDBVORN,
                                  {{"Text", "Desc"}, {"Start Date", "BeginTime"}, {"End Date", "EndTime"}});
    EXPECT_EQ(io.ImportedItemsNo(), 2);
    EXPECT_EQ(rowsOf("SELECT EVE_Text, EVE_StartDate, EVE_EndDate FROM Events ORDER BY EVE_ID").value(0),
              "Dentist|2004-05-06 09:15:00|2004-05-06 10:45:00");
}

} // namespace

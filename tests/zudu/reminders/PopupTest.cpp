#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CEvent.h"
#include "platform/base/Paths.h"
#include "tests/support/Desktop.h"
#include "tests/support/Home.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "zudu/common/Ticker.h"
#include "zudu/reminders/ReminderPopup.h"
#include "zudu/reminders/ReminderTimers.h"
#include "zudu/reminders/SnoozeTime.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTest>

using testing::ElementsAre;
using testing::SizeIs;

TEST(SnoozeTime, CountsInTheUnitThatFollowsTheNumber)
{
    const std::pair<const char*, int> cases[] = {
        {"45", 45},       {"90 minutes", 90},   {"5 min", 5},       {"1 hour", 60}, {"3 hours", 180},
        {"1 day", 1440},  {"2 days", 2880},     {"2 weeks", 2},     {"0", 0},       {"12hours", 720},
        {"35791", 35791}, {"596 hours", 35760}, {"24 days", 34560},
    };
    for (const auto& [text, minutes] : cases)
        EXPECT_EQ(snoozeMinutes(text), minutes) << text;
    for (const auto& [text, minutes] : snoozeChoices)
        EXPECT_EQ(snoozeMinutes(text), minutes) << text;

    const std::pair<const char*, int> failures[] = {
        {"soon", errorNumber::typeMismatch},
        {"", errorNumber::typeMismatch},
        {" 5", errorNumber::typeMismatch},
        {"35792", errorNumber::overflow},
        {"597 hours", errorNumber::overflow},
        {"25 days", errorNumber::overflow},
        {"99999999999999999999", errorNumber::overflow},
    };
    for (const auto& [text, number] : failures) {
        const char* typed = text;
        EXPECT_EQ(errorOf([typed] { snoozeMinutes(typed); }).number(), number) << text;
    }
}

namespace {

class Popup : public DatabaseTest {
protected:
    ~Popup() override
    {
        QApplication::closeAllWindows();
        settle();
    }

    std::shared_ptr<CAlarm> storedAlarm(const QString& soundPath = {}) const
    {
        const auto alarm = session->require(session->CreateAlarm());
        alarm->SetFolderID(folderID("Alarms"));
        alarm->SetText("<b>Take</b> the cake out");
        alarm->SetStartDate(at("2027-03-10 09:00"));
        if (!soundPath.isEmpty()) {
            CAttachement& sound = alarm->Attachement();
            sound.SetName(QFileInfo(soundPath).fileName());
            sound.SetDocType(QFileInfo(soundPath).suffix());
            sound.SetFileName(soundPath);
        }
        session->require(alarm->Save());
        return session->require(session->GetAlarm(alarm->ID()));
    }

    static QString soundFile(const QString& name)
    {
        const QString path = homePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
        return path;
    }

    /// Opens the alarm's pop-up as the timers do.
    static ReminderPopup& announce(const std::shared_ptr<ReminderItem>& item, Date occurrence,
                                   ReminderKind kind = ReminderKind::Alarm)
    {
        ReminderPopup* popup = showReminderPopup(kind, item, occurrence);
        settle();
        return *popup;
    }

    static void countDown(ReminderPopup& popup, int ticks)
    {
        for (int tick = 0; tick < ticks; ++tick)
            child<Ticker>(popup, "tmReminder").tick();
    }

    ScriptedPrompts prompts;
};

} // namespace

TEST_F(Popup, ShowsTheOccurrenceAndSnoozesForTheChosenTime)
{
    const RecordingPlayer player;
    ReminderPopup& popup = announce(storedAlarm(), at("2027-03-10 09:00"));
    const QPointer<ReminderPopup> alive(&popup);

    EXPECT_EQ(popup.objectName(), "frmAlarmPopup");
    EXPECT_EQ(popup.windowTitle(), "Reminder - 3/10/2027 9:00:00 AM");
    EXPECT_EQ(child<QLabel>(popup, "lblAlarmText").text(), "<b>Take</b> the cake out");
    EXPECT_EQ(child<QLabel>(popup, "lblAlarmText").textFormat(), Qt::PlainText);
    EXPECT_TRUE(popup.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(child<QComboBox>(popup, "cmbReminder").count(), 18);
    EXPECT_THAT(player.awaitCalls(1), ElementsAre(shippedFile("reminder.wav")));

    typeInto(popup, "cmbReminder", "2 hours");
    QTest::keyClick(&popup, Qt::Key_Return);
    EXPECT_FALSE(popup.isVisible());
    countDown(popup, 2 * 60 * 12 - 1);
    EXPECT_FALSE(popup.isVisible()) << "a tick before two hours";
    countDown(popup, 1);
    EXPECT_TRUE(popup.isVisible());
    EXPECT_THAT(player.awaitCalls(2), SizeIs(2)) << "the sound comes back with the window";
    popup.activateWindow();
    settle();
    EXPECT_THAT(player.calls(), SizeIs(2)) << "a second activation is quiet";

    // A typed 0 shows it again at the next tick.
    typeInto(popup, "cmbReminder", "0");
    click(popup, "cmdSnooze");
    countDown(popup, 1);
    EXPECT_TRUE(popup.isVisible());

    QTest::keyClick(&popup, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(alive) << "dismissed for good";
}

TEST_F(Popup, ASnoozeThatCannotBeReadLeavesItShownAndAnEmptyOneDismisses)
{
    const RecordingPlayer player;
    ReminderPopup& popup = announce(storedAlarm(), at("2027-03-10"));
    const QPointer<ReminderPopup> alive(&popup);
    EXPECT_EQ(popup.windowTitle(), "Reminder - 3/10/2027") << "midnight shows the date alone";

    typeInto(popup, "cmbReminder", "soon");
    prompts.expect("[cmdSnooze_Click] Error: 13-Type mismatch");
    click(popup, "cmdSnooze");
    EXPECT_TRUE(popup.isVisible());

    typeInto(popup, "cmbReminder", "");
    click(popup, "cmdSnooze");
    settle();
    EXPECT_FALSE(alive);
}

TEST_F(Popup, AnAlarmPlaysItsOwnWaveFileAndOpensOtherSounds)
{
    const RecordingPlayer player;
    const RecordingOpener opener;
    announce(storedAlarm(soundFile("bell.wav")), at("2027-03-10 09:00"));
    announce(storedAlarm(soundFile("bell.WAV")), at("2027-03-10 09:00"));
    announce(std::make_shared<CEvent>(), at("2027-03-10 09:00"), ReminderKind::Event);

    const QStringList played = player.awaitCalls(2);
    EXPECT_TRUE(played[0].endsWith(".wav")) << played[0].toStdString();
    EXPECT_EQ(played[1], shippedFile("reminder.wav")) << "an event has the default sound";
    const QStringList opened = opener.awaitCalls(1);
    EXPECT_TRUE(opened[0].endsWith(".WAV"));
}

TEST_F(Popup, NoSoundDeviceOrAStuckPlayerHoldsNothingUp)
{
    for (const char* ending : {"exit 1", "sleep 30"}) {
        installProgram("kestrova-player", ending);
        ReminderPopup& popup = announce(storedAlarm(), at("2027-03-10 09:00"));
        EXPECT_TRUE(popup.isVisible()) << ending;
        click(popup, "cmdDismiss");
        settle();
    }
}

TEST_F(Popup, CanBeAnsweredWhileAModalDialogIsOpenOrTheMainWindowIsHidden)
{
    const RecordingPlayer player;
    QWidget mainWindow;
    mainWindow.hide();
    ReminderPopup& beside = announce(storedAlarm(), at("2027-03-10 09:00"));
    EXPECT_TRUE(beside.isVisible());
    EXPECT_FALSE(beside.isModal()) << "it runs beside the other windows";

    QDialog dialog;
    dialog.setObjectName("dlgSomething");
    bool answered = false;
    QTimer::singleShot(0, &dialog, [&] {
        ReminderPopup& popup = announce(storedAlarm(), at("2027-03-10 09:05"));
        EXPECT_EQ(QApplication::activeModalWidget(), &popup) << "it takes the input";
        QTest::keyClick(&popup, Qt::Key_Return);
        answered = !popup.isVisible();
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        dialog.reject();
    });
    dialog.exec();
    EXPECT_TRUE(answered);
}

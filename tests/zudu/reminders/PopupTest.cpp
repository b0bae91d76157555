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
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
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
        // Those still waiting for room are hidden, so closing the windows passes them over.
        QList<QPointer<ReminderPopup>> popups;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* popup = dynamic_cast<ReminderPopup*>(window))
                popups.append(popup);
        qDeleteAll(popups);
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

TEST_F(Popup, ComesBesideAHiddenMainWindowAndAfterAModalDialogHasClosed)
{
    const RecordingPlayer player;
    QWidget mainWindow;
    mainWindow.hide();
    ReminderPopup& beside = announce(storedAlarm(), at("2027-03-10 09:00"));
    EXPECT_TRUE(beside.isVisible());
    EXPECT_FALSE(beside.isModal()) << "it runs beside the other windows";
    EXPECT_THAT(player.awaitCalls(1), SizeIs(1));

    QDialog dialog;
    dialog.setObjectName("dlgSomething");
    QPointer<ReminderPopup> waiting;
    QTimer::singleShot(0, &dialog, [&] {
        // A message box over the dialog closes first; the pop-up still waits for the dialog.
        QMessageBox box(QMessageBox::Information, "Box", "Text", QMessageBox::Ok, &dialog);
        QTimer::singleShot(0, &box, [&] {
            waiting = &announce(storedAlarm(), at("2027-03-10 09:05"));
            EXPECT_FALSE(waiting->isVisible()) << "under the box it could not be answered";
            box.accept();
        });
        box.exec();
        settle();
        EXPECT_FALSE(waiting->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog) << "the dialog keeps the input";
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    dialog.exec();
    settle();
    ASSERT_TRUE(waiting);
    EXPECT_TRUE(waiting->isVisible()) << "shown once the dialog has closed";
    EXPECT_THAT(player.awaitCalls(2), SizeIs(2)) << "with its sound then";
    QTest::keyClick(waiting.data(), Qt::Key_Return);
    EXPECT_FALSE(waiting->isVisible()) << "and it can be answered";
}

TEST_F(Popup, DoesNotStayAboveAModalDialogOpenedAfterIt)
{
    const RecordingPlayer player;
    ReminderPopup& first = announce(storedAlarm(), at("2027-03-10 09:00"));
    ReminderPopup& second = announce(storedAlarm(), at("2027-03-10 09:05"));
    const auto onTop = [](const ReminderPopup& popup) {
        return popup.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    };
    ASSERT_TRUE(onTop(first));

    // Left above the dialog, the pop-ups would cover its buttons without being able to answer.
    QDialog dialog;
    dialog.setObjectName("dlgSomething");
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_FALSE(onTop(first));
        EXPECT_FALSE(onTop(second));
        EXPECT_TRUE(first.isVisible()) << "it stays shown";
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    dialog.exec();
    settle();
    EXPECT_TRUE(onTop(first));
    EXPECT_TRUE(onTop(second));

    // A box of its own, as for a snooze that cannot be read, leaves it on top.
    QMessageBox box(QMessageBox::Warning, "Error", "Text", QMessageBox::Ok, &first);
    QTimer::singleShot(0, &box, [&] {
        EXPECT_TRUE(onTop(first));
        EXPECT_FALSE(onTop(second));
        box.accept();
    });
    box.exec();
}

TEST_F(Popup, ManyAtOnceKeepEveryTextInSightAndThoseWithoutRoomComeAsOthersAreAnswered)
{
    const RecordingPlayer player;
    const auto alarm = storedAlarm();
    // Some are higher, with a text of several lines.
    const auto longer = storedAlarm();
    longer->SetText(QString("A reminder of many words, which wrap onto further lines of the window. ").repeated(2));
    session->require(longer->Save());
    QList<ReminderPopup*> popups;
    for (int minute = 0; minute < 39; ++minute)
        popups << &announce(minute % 3 ? alarm : longer, at("2027-03-10 09:00").addMinutes(minute));

    const QRect screen = popups.front()->screen()->availableGeometry();
    const auto textOf = [](const ReminderPopup& popup) {
        const QWidget& text = child<QWidget>(popup, "lblAlarmText");
        return QRect(text.mapToGlobal(QPoint()), text.size());
    };
    // Each one shown lies on the screen, in one column, below every text above it; the last one is whole.
    const auto expectInSight = [&] {
        QList<ReminderPopup*> shown;
        for (ReminderPopup* popup : popups) {
            if (popup->isVisible())
                shown << popup;
        }
        EXPECT_GE(shown.size(), 3);
        for (qsizetype place = 0; place < shown.size(); ++place) {
            EXPECT_TRUE(screen.contains(shown[place]->frameGeometry())) << place;
            EXPECT_EQ(shown[place]->frameGeometry().right(), shown.front()->frameGeometry().right()) << place;
            for (qsizetype below = place + 1; below < shown.size(); ++below)
                EXPECT_FALSE(shown[below]->frameGeometry().intersects(textOf(*shown[place]))) << place << below;
        }
        return shown;
    };
    const QList<ReminderPopup*> shown = expectInSight();
    ASSERT_LT(shown.size(), popups.size()) << "the screen has no room for all";
    EXPECT_EQ(shown, popups.first(shown.size())) << "the first to fall due come first";

    // Answered, one makes room: those below it move up, and the next that waits comes.
    const int room = popups[1]->frameGeometry().top();
    click(*popups.takeAt(1), "cmdDismiss");
    settle();
    expectInSight();
    EXPECT_TRUE(popups[shown.size() - 1]->isVisible());
    EXPECT_EQ(popups[1]->frameGeometry().top(), room) << "the next one took its room";

    // Snoozed ones give way too, and every one comes in turn.
    for (int round = 0; round < 39 && !popups.back()->isVisible(); ++round) {
        for (ReminderPopup* popup : QList(popups)) {
            if (popup != popups.back() && popup->isVisible()) {
                click(*popup, "cmdSnooze");
                break;
            }
        }
        settle();
    }
    EXPECT_TRUE(popups.back()->isVisible());
    expectInSight();
}

TEST_F(Popup, LeavesAnOpenMenuOpenAndComesWhenItCloses)
{
    const RecordingPlayer player;
    QWidget window;
    QMenu menu(&window);
    menu.addAction("Entry");
    window.show();
    settle();
    menu.popup(window.mapToGlobal(QPoint(10, 10)));
    settle();
    ASSERT_TRUE(menu.isVisible());
    ReminderPopup& popup = announce(storedAlarm(), at("2027-03-10 09:00"));
    const QPointer<QWidget> alive = &popup;
    EXPECT_TRUE(menu.isVisible());
    EXPECT_FALSE(popup.isVisible());
    QTest::keyClick(&menu, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(alive && alive->isVisible());
}

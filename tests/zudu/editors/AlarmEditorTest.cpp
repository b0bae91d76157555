#include "ZuduComponents/records/CAlarm.h"
#include "tests/support/Desktop.h"
#include "tests/support/Home.h"
#include "tests/zudu/editors/EditorWindows.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

namespace {

class AlarmEditorTest : public EditorWindowTest {
protected:
    /// A file of that name in the home folder, holding its own name.
    static QString soundFile(const QString& name)
    {
        const QString path = homePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
        return path;
    }

    /// An alarm whose sound holds the bytes of `path`.
    int storeAlarm(const QString& soundPath = {}) const
    {
        const auto alarm = session->CreateAlarm();
        alarm->SetFolderID(folderID("Alarms"));
        alarm->SetText("Wake up");
        alarm->SetStartDate(at("2024-03-18 07:00"));
        alarm->SetReminder(-1);
        if (!soundPath.isEmpty()) {
            CAttachement& sound = alarm->Attachement();
            sound.SetName(QFileInfo(soundPath).fileName());
            sound.SetDescription(QFileInfo(soundPath).fileName());
            sound.SetDocType(QFileInfo(soundPath).suffix());
            sound.SetFileName(soundPath);
        }
        EXPECT_TRUE(alarm->Save());
        return alarm->ID();
    }

    QStringList soundRow(int alarmID) const
    {
        return rowsOf(QString("SELECT ATC_Name, ATC_Description, ATC_DocType, ATC_FileName, CAST(ATC_Content AS TEXT) "
                              "FROM Attachements JOIN Alarms ON ALA_AttachementID=ATC_ID WHERE ALA_ID=%1")
                          .arg(alarmID));
    }

    void showSoundPage(QWidget& editor)
    {
        child<QTabWidget>(editor, "tsAlarm").setCurrentWidget(&child(editor, "fraSound"));
    }
};

TEST_F(AlarmEditorTest, TheStoredSoundChangesOnlyThroughSelectOrAnEmptiedBox)
{
    const QString chosen = soundFile("chime.wav");
    const struct {
        const char* name;
        std::function<void(QWidget&)> change;
        QStringList saved;
    } cases[] = {
        {"untouched", [](QWidget&) {}, {"bell.wav|bell.wav|wav||bell.wav"}},
        {"another name typed",
         [](QWidget& editor) { typeInto(editor, "txtSound", "gong.wav"); },
         {"bell.wav|bell.wav|wav||bell.wav"}},
        {"emptied", [](QWidget& editor) { typeInto(editor, "txtSound", ""); }, {}},
        {"selected",
         [&](QWidget& editor) {
             prompts.answerFile(chosen);
             click(editor, "cmdBrowse");
             EXPECT_EQ(child<QLineEdit>(editor, "txtSound").text(), "chime.wav");
         },
         {"chime.wav|chime.wav|wav|" + chosen + "|chime.wav"}},
        {"selection cancelled",
         [&](QWidget& editor) {
             prompts.answerFile(std::nullopt);
             click(editor, "cmdBrowse");
         },
         {"bell.wav|bell.wav|wav||bell.wav"}},
    };
    for (const auto& c : cases) {
        // The sound was stored on another machine: its path is of no use here.
        const int id = storeAlarm(soundFile("bell.wav"));
        database().execute("UPDATE Attachements SET ATC_FileName=''");
        QWidget& editor = edit(FT_ALARMS, id);
        typeInto(editor, "txtText", "Wake up now");
        showSoundPage(editor);
        c.change(editor);
        click(editor, "cmdOK");
        EXPECT_EQ(session->GetAlarm(id)->Text(), "Wake up now") << c.name;
        EXPECT_EQ(soundRow(id), c.saved) << c.name;
        database().execute("DELETE FROM Attachements");
    }
}

TEST_F(AlarmEditorTest, PlayUsesTheFileAtTheStoredPathOrElseTheStoredCopy)
{
    const RecordingPlayer player;
    const RecordingOpener opener;
    const QString bell = soundFile("bell.wav");
    const QString loud = soundFile("LOUD.WAV");
    const int atPath = storeAlarm(bell);
    const int capitals = storeAlarm(loud);
    const int elsewhere = storeAlarm(bell);
    database().execute(QString("UPDATE Attachements SET ATC_FileName='/nowhere/bell.wav' WHERE ATC_ID="
                               "(SELECT ALA_AttachementID FROM Alarms WHERE ALA_ID=%1)")
                           .arg(elsewhere));

    click(edit(FT_ALARMS, atPath), "cmdPlay");
    EXPECT_EQ(player.awaitCalls(1).last(), bell);
    click(edit(FT_ALARMS, capitals), "cmdPlay");
    EXPECT_EQ(opener.awaitCalls(1).last(), loud);

    // The copy is made once, and playing it is no change to the alarm: closing asks nothing.
    QFile::remove(bell);
    QWidget& editor = edit(FT_ALARMS, elsewhere);
    click(editor, "cmdPlay");
    const QString copy = player.awaitCalls(2).last();
    EXPECT_NE(copy, "/nowhere/bell.wav");
    QFile cached(copy);
    ASSERT_TRUE(cached.open(QIODevice::ReadOnly));
    EXPECT_EQ(cached.readAll(), "bell.wav");
    cached.close();
    QFile::remove(copy);
    click(editor, "cmdPlay");
    EXPECT_EQ(player.awaitCalls(3).last(), copy);
    click(editor, "mnuFileClose");
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(soundRow(elsewhere), QStringList("bell.wav|bell.wav|wav|/nowhere/bell.wav|bell.wav"));
}

TEST_F(AlarmEditorTest, PlayReportsAStoredCopyThatCannotBeWrittenEachTime)
{
    const RecordingPlayer player;
    const int id = storeAlarm(soundFile("bell.wav"));
    database().execute("UPDATE Attachements SET ATC_FileName=''");
    QWidget& editor = edit(FT_ALARMS, id);
    otherSession()->database().execute("DELETE FROM Attachements");

    for (int attempt = 0; attempt < 2; ++attempt) {
        prompts.expect("Cache2File");
        click(editor, "cmdPlay");
    }
    settle();
    EXPECT_TRUE(player.calls().isEmpty());
}

TEST_F(AlarmEditorTest, PlayWithNoSoundAtAllFindsNoProgram)
{
    QWidget& editor = edit(FT_ALARMS, storeAlarm());
    prompts.expect("[cmdPlay_click] Error:1003-Cannot find default application");
    click(editor, "cmdPlay");
}

TEST_F(AlarmEditorTest, TheTextMustNotBeBlankAndTheReminderMayBeTypedAsAnEntry)
{
    const int id = storeAlarm();
    QWidget& editor = edit(FT_ALARMS, id);
    const QPointer<QWidget> alive = &editor;
    EXPECT_EQ(editor.windowTitle(), "Wake up");
    typeInto(editor, "txtText", "   ");
    prompts.expect("[LoadObjectInControls] Alarm text cannot be empty");
    click(editor, "cmdOK");
    ASSERT_TRUE(alive && alive->isVisible());

    typeInto(editor, "txtText", "  Leave  ");
    click(editor, "chkReminderDate");
    typeInto(editor, "cmbReminder", "1 Week");
    click(editor, "cmdOK");
    const auto alarm = session->GetAlarm(id);
    EXPECT_EQ(alarm->Text(), "  Leave  ");
    EXPECT_EQ(alarm->Reminder(), 10080);
    EXPECT_EQ(alarm->StartDate(), at("2024-03-18 07:00"));
}

} // namespace

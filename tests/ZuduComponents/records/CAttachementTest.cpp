// Files stored with alarms, and their copies in the program's temporary folder.

#include "ZuduComponents/records/CAlarm.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "tests/support/Home.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>

namespace {

class CAttachementTest : public DatabaseTest {
protected:
    /// A stored alarm whose attachment came from `sound.wav`, which holds "RIFF".
    std::shared_ptr<CAlarm> alarmWithSound()
    {
        writeTextFile(soundPath, "RIFF");
        auto alarm = session->require(session->CreateAlarm());
        alarm->SetFolderID(folderID("Alarms"));
        alarm->SetText("Wake up");
        alarm->Attachement().SetName("Bell");
        alarm->Attachement().SetDocType("wav");
        alarm->Attachement().SetFileName(soundPath);
        EXPECT_TRUE(alarm->Save()) << qPrintable(session->GetEntireErrorDesc());
        return alarm;
    }

    static QString cachePath(const QString& name) { return QDir(privateTemporaryFolder()).filePath(name); }

    const QString soundPath = homePath("sound.wav");
};

} // namespace

TEST_F(CAttachementTest, StaysNewWhenItsFileCannotBeRead)
{
    CAttachement attachement;
    attachement.SetSession(session);
    attachement.SetFileName(homePath("missing.wav"));
    EXPECT_FALSE(attachement.Save());
    EXPECT_EQ(session->GetErrorProcedure(), "CAttachement.Save");
    EXPECT_TRUE(attachement.IsNew());
    EXPECT_TRUE(attachement.IsModified());
    EXPECT_EQ(attachement.ID(), 0);
    EXPECT_EQ(rowCount("Attachements"), 0);
}

TEST_F(CAttachementTest, ReadsTheSourceFileOnlyWhenAnotherWasChosen)
{
    const auto alarm = alarmWithSound();
    QFile::remove(soundPath);

    CAttachement& attachement = alarm->Attachement();
    attachement.SetCached(true);
    attachement.SetCacheFileName("/somewhere/else.wav");
    EXPECT_FALSE(alarm->IsModified()) << "the local copy is no change";

    attachement.SetDescription("Loud");
    ASSERT_TRUE(alarm->Save()) << qPrintable(session->GetEntireErrorDesc());
    EXPECT_THAT(rowsOf("SELECT ATC_Description, ATC_Content FROM Attachements"), testing::ElementsAre("Loud|RIFF"));

    writeTextFile(homePath("other.wav"), "WAVE");
    attachement.SetFileName(homePath("other.wav"));
    ASSERT_TRUE(alarm->Save());
    EXPECT_THAT(rowsOf("SELECT ATC_Content FROM Attachements"), testing::ElementsAre("WAVE"));
}

TEST_F(CAttachementTest, ForgetsTheCopyOfAnotherRow)
{
    const auto alarm = alarmWithSound();
    CAttachement& attachement = alarm->Attachement();
    ASSERT_TRUE(attachement.Cache2File());
    attachement.SetCached(true);

    ASSERT_TRUE(alarm->Refresh());
    EXPECT_TRUE(alarm->Attachement().CacheFileName().isEmpty());
    EXPECT_FALSE(alarm->Attachement().Cached());
}

TEST_F(CAttachementTest, CopiesTheStoredBytesToAPrivateFileOfItsOwn)
{
    const auto alarm = alarmWithSound();
    CAttachement& attachement = alarm->Attachement();
    attachement.SetDocType("../w a*v");
    ASSERT_TRUE(QFile::link(homePath("sound.wav"), cachePath("zudu1.wav")));

    ASSERT_TRUE(attachement.Cache2File()) << qPrintable(session->GetEntireErrorDesc());
    const QString copy = attachement.CacheFileName();
    EXPECT_EQ(copy, cachePath("zudu2.wav"));
    EXPECT_TRUE(QDir::temp().entryList({"zudu*"}).isEmpty()) << "not where others can foresee or plant it";
    EXPECT_EQ(readFile(copy), "RIFF");
    EXPECT_EQ(QFile::permissions(copy) & ~(QFile::ReadUser | QFile::WriteUser), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(readFile(homePath("sound.wav")), "RIFF");

    writeTextFile(copy, "played and changed");
    ASSERT_TRUE(attachement.Cache2File());
    EXPECT_EQ(readFile(copy), "RIFF");
    EXPECT_EQ(attachement.CacheFileName(), copy) << "a second copy replaces the first";
}

TEST_F(CAttachementTest, FailsToCopyARowThatIsGone)
{
    const auto alarm = alarmWithSound();
    database().execute("DELETE FROM Attachements");
    EXPECT_FALSE(alarm->Attachement().Cache2File());
    EXPECT_EQ(session->GetErrorProcedure(), "CAttachement.Cache2File");
    EXPECT_TRUE(QDir(privateTemporaryFolder()).entryList({"zudu*"}).isEmpty());
}

TEST_F(CAttachementTest, IsEmptyWithoutNameTypeDescriptionAndFile)
{
    CAttachement attachement;
    attachement.SetCached(true);
    attachement.SetCacheFileName("copy.wav");
    EXPECT_TRUE(attachement.IsEmpty());
    attachement.SetDocType("wav");
    EXPECT_FALSE(attachement.IsEmpty());
}

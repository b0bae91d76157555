// Exports whose process is killed half-way, and the permissions of exported files.

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/StagedFile.h"
#include "tests/ZuduIO/ExchangeTest.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/Home.h"
#include "tests/support/SmallDisk.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// Set in the environment of the child that exports: the database, the format and the file, one a line.
constexpr char childVariable[] = "KESTROVA_EXPORTING_CHILD";
/// The data folder of the parent, where the child records its unfinished files.
constexpr char dataVariable[] = "KESTROVA_PARENT_DATA";

/// The child: exports the contacts and stops for good where the export first lets the windows paint, with its file
/// begun, to be killed there.
class ExportingChild : public testing::Test {
    void TestBody() override
    {
        qputenv("XDG_DATA_HOME", qgetenv(dataVariable));
        // A killed child would leave its own home behind.
        QDir(homePath()).removeRecursively();
        const QStringList task = qEnvironmentVariable(childVariable).split('\n');
        const auto session = openSession(task.value(0));
        CZuduIO io;
        io.Connect2Session(session);
        QTimer::singleShot(0, [] {
            std::fputs("exporting\n", stdout);
            std::fflush(stdout);
            for (;;)
                pause();
        });
        io.ExportFolder2File(*session->GetFolder(session->GetFolderID4Contacts()), task.value(2),
                             EXPORT_FILE_FORMAT(task.value(1).toInt()));
        FAIL() << "The export ended before it was killed";
    }
};

// Only the child has it, so that no ordinary run of the tests sees it.
const bool childRegistered = qEnvironmentVariableIsSet(childVariable) &&
                             (testing::RegisterTest("ExportingChild", "StopsHalfWay", nullptr, nullptr, __FILE__,
                                                    __LINE__, []() -> testing::Test* { return new ExportingChild; }),
                              true);

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

struct Format {
    EXPORT_FILE_FORMAT format;
    const char* suffix;
};

const Format formats[] = {{EXP_FORMAT_TEXT, "txt"},
                          {EXP_FORMAT_CSV, "csv"},
                          {EXP_FORMAT_HTML, "html"},
                          {EXP_FORMAT_XML, "xml"},
                          {EXP_FORMAT_ACCESS, "mdb"}};

class InterruptedExportTest : public ExchangeTest {
protected:
    /// Starts the child on `target` and waits until it has begun writing.
    void startChild(QProcess& child, EXPORT_FILE_FORMAT format, const QString& target) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(childVariable, QStringList{database().path(), QString::number(format), target}.join('\n'));
        environment.insert(dataVariable, qEnvironmentVariable("XDG_DATA_HOME"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ExportingChild.*"});
        // Google Test has its say first.
        for (bool exporting = false; !exporting;) {
            if (!child.canReadLine()) {
                ASSERT_TRUE(child.waitForReadyRead(60'000)) << child.readAllStandardError().constData();
            }
            while (child.canReadLine())
                exporting = exporting || child.readLine() == "exporting\n";
        }
    }
};

} // namespace

TEST_F(InterruptedExportTest, AKilledExportLeavesNothingUnderItsNameNorAfterTheNextStart)
{
    addContact("Anna");
    for (const auto& [format, suffix] : formats) {
        SCOPED_TRACE(suffix);
        const QString folder = homePath(QString("out-") + suffix);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString target = folder + "/contacts." + suffix;
        QProcess child;
        startChild(child, format, target);

        // Another copy of the program that starts meanwhile leaves the file that is being written.
        StagedFile::removeRecordedLeftovers();
        EXPECT_THAT(filesIn(folder), SizeIs(1));
        EXPECT_FALSE(QFile::exists(target));

        child.kill();
        child.waitForFinished();
        EXPECT_FALSE(QFile::exists(target));
        StagedFile::removeRecordedLeftovers();
        EXPECT_THAT(filesIn(folder), IsEmpty());
        // An Access export, which never replaces a file, is not refused either.
        EXPECT_TRUE(exportFolder("Contacts", target, format));
    }
}

TEST_F(InterruptedExportTest, AnExportIsForTheReadersOfItsDatabase)
{
    addContact("Anna");
    const mode_t umaskBefore = umask(022);
    for (const mode_t mode : {0600, 0640}) {
        ASSERT_EQ(chmod(QFile::encodeName(database().path()).constData(), mode), 0);
        for (const auto& [format, suffix] : formats) {
            SCOPED_TRACE(QString("%1 from %2").arg(suffix).arg(mode, 0, 8).toStdString());
            const QString target = homePath(QString("contacts%1.%2").arg(mode, 0, 8).arg(suffix));
            ASSERT_TRUE(exportFolder("Contacts", target, format));
            EXPECT_EQ(permissionsOf(target), mode);
            if (format == EXP_FORMAT_ACCESS)
                continue;
            // A file that was readable by all, replaced.
            ASSERT_EQ(chmod(QFile::encodeName(target).constData(), 0666), 0);
            ASSERT_TRUE(exportFolder("Contacts", target, format));
            EXPECT_EQ(permissionsOf(target), mode);
        }
    }
    umask(umaskBefore);
}

TEST_F(InterruptedExportTest, AnExportOntoAFullDiskFailsAndLeavesNothing)
{
    for (int i = 0; i < 150; ++i)
        addContact(QString(200, QChar('x')) + QString::number(i));
    const SmallDisk disk;
    SKIP_WITHOUT(disk);
    disk.fill(16 * 1024);
    CZuduIO io;
    io.Connect2Session(session);
    for (const auto& [format, suffix] : formats) {
        SCOPED_TRACE(suffix);
        const QString target = disk.path(QString("contacts.") + suffix);
        EXPECT_FALSE(io.ExportFolder2File(*folder("Contacts"), target, format));
        EXPECT_EQ(io.GetErrorCode(), errorNumber::diskFull);
        EXPECT_EQ(io.GetErrorDescription(), "There is not enough space on the disk for " + target);
        EXPECT_THAT(disk.files(), IsEmpty());
    }

    // An Outlook folder, a file for each item: those written are whole, and nothing else is left.
    io.SetOutlookDirectory(disk.path("outlook"));
    EXPECT_FALSE(io.ExportFolder2File(*folder("Contacts"), {}, EXP_FORMAT_OUTLOOK, IEOM_ADDALL));
    EXPECT_EQ(io.GetErrorCode(), errorNumber::diskFull);
    QDirIterator files(disk.path("outlook"), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(files.fileName().startsWith('.'));
        EXPECT_TRUE(readTextFile(path).trimmed().endsWith("END:VCARD"));
    }
}

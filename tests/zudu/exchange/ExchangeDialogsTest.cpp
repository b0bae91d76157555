#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/records/CNote.h"
#include "ZuduComponents/records/CTask.h"
#include "ZuduComponents/session/CFolder.h"
#include "ZuduIO/CZuduIO.h"
#include "ZuduIO/FileFormats.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/database/Transaction.h"
#include "platform/jet/JetCatalog.h"
#include "tests/support/Home.h"
#include "tests/support/OldCalendar.h"
#include "tests/support/Peer.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "zudu/common/Globals.h"
#include "zudu/exchange/frmExport.h"
#include "zudu/exchange/frmImport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <unistd.h>

namespace {

using testing::ElementsAre;

QStringList entriesOf(const QComboBox& box)
{
    QStringList entries;
    for (int i = 0; i < box.count(); ++i)
        entries += box.itemText(i);
    return entries;
}

class ExchangeDialogsTest : public DatabaseTest {
protected:
    ExchangeDialogsTest() { gobjSession = session; }
    ~ExchangeDialogsTest() override
    {
        QApplication::closeAllWindows();
        settle();
        gobjSession.reset();
    }

    std::shared_ptr<CFolder> folder(const QString& name) const { return session->GetFolder(folderID(name)); }

    /// Tries to close or start the dialog again in every way while it works, and tells whether it stayed.
    static void tryClosingWhileRunning(QDialog& dialog, const QString& start, bool& stayed)
    {
        QTimer::singleShot(0, &dialog, [&dialog, start, &stayed] {
            dialog.reject();
            QTest::keyClick(&dialog, Qt::Key_Escape);
            dialog.close();
            child<QPushButton>(dialog, start).click();
            stayed = dialog.isVisible() && dialog.result() == QDialog::Rejected;
        });
    }

    ScriptedPrompts prompts;
};

class ExportDialogTest : public ExchangeDialogsTest {
protected:
    void exportTo(frmExport& dialog, const QString& format, const QString& path) const
    {
        choose(dialog, "cmbFormats", format);
        typeInto(dialog, "txtFilePath", path);
        click(dialog, "cmdExport");
    }
};

TEST_F(ExportDialogTest, OffersTheFormatsAndWaitsForOne)
{
    frmExport dialog(nullptr, folder("Alarms"));
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Export");
    EXPECT_EQ(child<QLineEdit>(dialog, "txtFolderName").text(), "Alarms");
    EXPECT_THAT(entriesOf(child<QComboBox>(dialog, "cmbFormats")),
                ElementsAre("Access Database (*.mdb)", "Comma separated values (*.csv)", "HTML (*.html,*.htm)",
                            "Text File (.txt)", "XML Files (.xml)"));
    EXPECT_FALSE(child<QPushButton>(dialog, "cmdExport").isEnabled());
    EXPECT_FALSE(child<QComboBox>(dialog, "cmbMode").isEnabled());
    choose(dialog, "cmbFormats", "XML Files (.xml)");
    EXPECT_TRUE(child<QPushButton>(dialog, "cmdExport").isEnabled());

    typeInto(dialog, "txtFilePath", "/somewhere/alarms");
    prompts.answerFile(std::nullopt);
    click(dialog, "cmdBrowse");
    EXPECT_EQ(prompts.lastFileRequest().start, "/somewhere/alarms");
    EXPECT_EQ(prompts.lastFileRequest().defaultSuffix, "xml");
    EXPECT_EQ(child<QLineEdit>(dialog, "txtFilePath").text(), "/somewhere/alarms");
}

TEST_F(ExportDialogTest, ASuccessfulExportClosesWithoutAWord)
{
    addNote("Hello");
    frmExport dialog(nullptr, folder("Notes"));
    dialog.show();
    exportTo(dialog, "Text File (.txt)", "  " + homePath("notes.txt") + " ");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(readTextFile(homePath("notes.txt")).contains("Hello"));
}

TEST_F(ExportDialogTest, AFailureIsShownAndEachRunFollowsTheAllFoldersBox)
{
    addNote("In Notes");
    auto other = session->require(session->CreateNote());
    other->SetFolderID(addFolder("Ideas", FT_Notes));
    other->SetTitle("In Ideas");
    ASSERT_TRUE(other->Save());

    frmExport dialog(nullptr, folder("Notes"));
    dialog.show();
    child<QCheckBox>(dialog, "chkAllFolders").setChecked(true);
    prompts.expect("Failed to export folder!\r\n[ExportNotes2CSV] Error: ");
    exportTo(dialog, "Comma separated values (*.csv)", homePath("missing/notes.csv"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(child<QPushButton>(dialog, "cmdExport").isEnabled());
    EXPECT_EQ(prompts.shown().back().title, "Export");

    child<QCheckBox>(dialog, "chkAllFolders").setChecked(false);
    typeInto(dialog, "txtFilePath", homePath("notes.csv"));
    click(dialog, "cmdExport");
    const QString exported = readTextFile(homePath("notes.csv"));
    EXPECT_TRUE(exported.contains("In Notes"));
    EXPECT_FALSE(exported.contains("In Ideas"));
}

TEST_F(ExportDialogTest, OutlookTakesAModeInsteadOfAPathAndAsksFirst)
{
    addNote("Hello");
    frmExport dialog(nullptr, folder("Notes"));
    dialog.show();
    EXPECT_THAT(child<QLabel>(dialog, "lblOutlookFolder").text().toStdString(),
                testing::HasSubstr(homePath().toStdString()));
    typeInto(dialog, "txtFilePath", "/somewhere/notes");
    choose(dialog, "cmbFormats", "Outlook");
    EXPECT_TRUE(child<QLineEdit>(dialog, "txtFilePath").text().isEmpty());
    EXPECT_FALSE(child<QLineEdit>(dialog, "txtFilePath").isEnabled());
    EXPECT_FALSE(child<QPushButton>(dialog, "cmdBrowse").isEnabled());
    EXPECT_TRUE(child<QComboBox>(dialog, "cmbMode").isEnabled());

    prompts.expect("Because the option you chose", QMessageBox::Cancel);
    click(dialog, "cmdExport");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(QFileInfo::exists(child<QLabel>(dialog, "lblOutlookFolder").text().section(": ", 1) + "/Notes"));

    choose(dialog, "cmbMode", "Keep Outlook records");
    prompts.expect("Because the option you chose");
    click(dialog, "cmdExport");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const QDir notes(child<QLabel>(dialog, "lblOutlookFolder").text().section(": ", 1) + "/Notes");
    EXPECT_EQ(notes.entryList(QDir::Files).size(), 1);

    choose(dialog, "cmbFormats", "Text File (.txt)");
    EXPECT_TRUE(child<QLineEdit>(dialog, "txtFilePath").isEnabled());
    EXPECT_FALSE(child<QComboBox>(dialog, "cmbMode").isEnabled());
}

TEST_F(ExportDialogTest, WritesAnAccessFileUnderTheNameAsTyped)
{
    addNote("Hello");
    frmExport dialog(nullptr, folder("Notes"));
    dialog.show();
    choose(dialog, "cmbFormats", "Access Database (*.mdb)");
    prompts.answerFile(homePath("notes;x.mdb"));
    click(dialog, "cmdBrowse");
    EXPECT_EQ(prompts.lastFileRequest().defaultSuffix, "mdb");
    click(dialog, "cmdExport");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(outputOf("mdb-tables", {"-1", homePath("notes;x.mdb")}), "Notes\n");

    frmExport again(nullptr, folder("Notes"));
    again.show();
    prompts.expect("Failed to export folder!\r\n[CreateMDBFile] Error: 58 - ");
    exportTo(again, "Access Database (*.mdb)", homePath("notes;x.mdb"));
    EXPECT_TRUE(again.isVisible());
}

TEST_F(ExportDialogTest, RefusesTheOpenDatabaseHoweverTypedAndWritesNothing)
{
    addNote("Hello");
    const QString database = this->database().path();
    QDir().mkpath(homePath("sub"));
    const QByteArray before = readFile(database);
    frmExport dialog(nullptr, folder("Notes"));
    dialog.show();
    const QString spellings[] = {database, homePath("sub/../") + QFileInfo(database).fileName()};
    for (const char* format : {"HTML (*.html,*.htm)", "Comma separated values (*.csv)"}) {
        for (const QString& path : spellings) {
            prompts.expect("Failed to export folder!\r\n");
            exportTo(dialog, format, path);
            ASSERT_FALSE(prompts.shown().empty());
            EXPECT_THAT(prompts.shown().back().text.toStdString(),
                        testing::EndsWith("The file cannot replace the open database " + path.toStdString()));
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(readFile(database), before);
        }
    }
    EXPECT_EQ(rowCount("Notes"), 1);
}

TEST_F(ExportDialogTest, NoFormatReplacesADatabaseOpenElsewhereOrClosed)
{
    addNote("Hello");
    QDir().mkpath(homePath("older"));
    const QString older = homePath("older/older.mdb");
    ASSERT_TRUE(QFile::copy(database().path(), older));
    const QByteArray before = readFile(older);
    frmExport dialog(nullptr, folder("Notes"));
    dialog.show();
    const auto refuseAll = [&](const QString& refusal) {
        for (const char* format : {"HTML (*.html,*.htm)", "Comma separated values (*.csv)", "Text File (.txt)",
                                   "XML Files (.xml)", "Access Database (*.mdb)"}) {
            SCOPED_TRACE(format);
            prompts.expect("Failed to export folder!\r\n");
            exportTo(dialog, format, older);
            ASSERT_FALSE(prompts.shown().empty());
            // The Access export never replaces a file.
            if (format != std::string_view("Access Database (*.mdb)")) {
                EXPECT_THAT(prompts.shown().back().text.toStdString(), testing::EndsWith(refusal.toStdString()));
            }
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(readFile(older), before);
        }
    };
    refuseAll("The file cannot replace the database " + older);
    Peer holder({"hold", older});
    ASSERT_EQ(holder.nextLine(), "open");
    refuseAll("The file cannot replace a database open in another program " + older);
    holder.finish();
    EXPECT_EQ(QDir(homePath("older")).entryList(QDir::Files | QDir::Hidden), QStringList{"older.mdb"});
}

TEST_F(ExportDialogTest, ATypedLinkToNowhereIsAskedAboutByTheFileItWouldMake)
{
    addNote("Hello");
    QDir().mkpath(homePath("elsewhere"));
    const QString link = homePath("notes.csv");
    ASSERT_EQ(symlink("elsewhere/made.csv", QFile::encodeName(link).constData()), 0);
    frmExport dialog(nullptr, folder("Notes"));
    dialog.show();
    prompts.expect("File '" + link + "' is a link to '" + homePath("elsewhere/made.csv") +
                       "', which does not exist. Do you want to write that file?",
                   QMessageBox::No);
    exportTo(dialog, "Comma separated values (*.csv)", link);
    EXPECT_FALSE(QFileInfo::exists(homePath("elsewhere/made.csv")));
    EXPECT_TRUE(dialog.isVisible());

    prompts.expect("which does not exist", QMessageBox::Yes);
    click(dialog, "cmdExport");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(readTextFile(homePath("elsewhere/made.csv")).contains("Hello"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST_F(ExportDialogTest, ATypedPathOverAFileAsksFirstAndAChosenOneWasAskedByTheFileDialog)
{
    addNote("Hello");
    const QString path = homePath("notes.csv");
    writeTextFile(path, "older");
    frmExport dialog(nullptr, folder("Notes"));
    dialog.show();
    prompts.expect("File '" + path + "' already exists. Do you want to overwrite it?", QMessageBox::No);
    exportTo(dialog, "Comma separated values (*.csv)", path);
    ASSERT_FALSE(prompts.shown().empty());
    EXPECT_EQ(prompts.shown().back().defaultButton, QMessageBox::No);
    EXPECT_EQ(readFile(path), "older");
    EXPECT_TRUE(dialog.isVisible());

    prompts.expect("already exists", QMessageBox::Yes);
    click(dialog, "cmdExport");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(readTextFile(path).contains("Hello"));

    frmExport chosen(nullptr, folder("Notes"));
    chosen.show();
    choose(chosen, "cmbFormats", "Text File (.txt)");
    prompts.answerFile(path);
    click(chosen, "cmdBrowse");
    click(chosen, "cmdExport");
    EXPECT_EQ(chosen.result(), QDialog::Accepted);
    EXPECT_TRUE(readTextFile(path).contains(QChar('\t')));
}

TEST_F(ExportDialogTest, EnterInThePathExports)
{
    addNote("Hello");
    frmExport dialog(nullptr, folder("Notes"));
    dialog.show();
    choose(dialog, "cmbFormats", "Access Database (*.mdb)");
    typeInto(dialog, "txtFilePath", homePath("typed.mdb"));
    QTest::keyClick(&child<QLineEdit>(dialog, "txtFilePath"), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(outputOf("mdb-tables", {"-1", homePath("typed.mdb")}), "Notes\n");
}

TEST_F(ExportDialogTest, NothingClosesTheDialogWhileItExports)
{
    addNote("Hello");
    frmExport dialog(nullptr, folder("Notes"));
    dialog.show();
    bool stayed = false;
    tryClosingWhileRunning(dialog, "cmdExport", stayed);
    exportTo(dialog, "HTML (*.html,*.htm)", homePath("notes.htm"));
    EXPECT_TRUE(stayed);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

class ImportDialogTest : public ExchangeDialogsTest {
protected:
    /// Exports the notes to the Outlook folder, where an import of the notes then finds them.
    void exportNotesToOutlook()
    {
        frmExport exporter(nullptr, folder("Notes"));
        exporter.show();
        choose(exporter, "cmbFormats", "Outlook");
        prompts.expect("Because the option you chose");
        click(exporter, "cmdExport");
    }

    static QString file(const QString& content)
    {
        const QString path = homePath("in.csv");
        writeTextFile(path, content);
        return path;
    }

    void browse(frmImport& dialog, const QString& path)
    {
        choose(dialog, "cmbSourceType", "Comma separated files (*.csv)");
        prompts.answerFile(path);
        click(dialog, "cmdBrowse");
    }

    static void pair(frmImport& dialog, const QString& destination, const QString& source)
    {
        auto& destinations = child<QTreeWidget>(dialog, "lvDestination");
        destinations.setCurrentItem(destinations.findItems(destination, Qt::MatchExactly).value(0));
        auto& sources = child<QListWidget>(dialog, "lstSourceFields");
        sources.setCurrentItem(sources.findItems(source, Qt::MatchExactly).value(0));
        click(dialog, "cmdMove");
    }

    static QStringList sourcesOf(const frmImport& dialog)
    {
        QStringList names;
        for (const QListWidgetItem* item :
             child<QListWidget>(dialog, "lstSourceFields").findItems("*", Qt::MatchWildcard))
            names += item->text();
        return names;
    }
};

TEST_F(ImportDialogTest, OffersTheSourcesAndDestinationsOfTheKind)
{
    frmImport dialog(nullptr, folder("Notes"));
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Importing notes into folder Notes");
    EXPECT_THAT(entriesOf(child<QComboBox>(dialog, "cmbSourceType")),
                ElementsAre("Text files (*.txt)", "Comma separated files (*.csv)", "Access files (*.mdb)",
                            "Microsoft Outlook"));
    EXPECT_THAT(entriesOf(child<QComboBox>(frmImport(nullptr, folder("Alarms")), "cmbSourceType")),
                ElementsAre("Text files (*.txt)", "Comma separated files (*.csv)", "Access files (*.mdb)", "Zudu 8.1"));
    auto& destinations = child<QTreeWidget>(dialog, "lvDestination");
    ASSERT_EQ(destinations.topLevelItemCount(), 4);
    EXPECT_EQ(destinations.topLevelItem(2)->text(0), "Category");
    EXPECT_EQ(child<QTreeWidget>(frmImport(nullptr, folder("Tasks")), "lvDestination").topLevelItemCount(), 13);
    EXPECT_FALSE(dialog.blnAction());
}

TEST_F(ImportDialogTest, ListsTheFieldsAsTheImportNamesThem)
{
    frmImport dialog(nullptr, folder("Contacts"));
    dialog.show();
    browse(dialog, file("\"Name\",,Phone,Phone\r\nAnn,x,1,2\r\n"));
    EXPECT_THAT(sourcesOf(dialog), ElementsAre("Name", "_Empty0", "Phone", "Phone3"));
    pair(dialog, "Mobile Phone", "Phone3");
    EXPECT_EQ(child<QTreeWidget>(dialog, "lvDestination").findItems("Mobile Phone", Qt::MatchExactly)[0]->text(1),
              "Phone3");

    browse(dialog, file("Other\r\n"));
    EXPECT_THAT(sourcesOf(dialog), ElementsAre("Other"));
    EXPECT_TRUE(child<QTreeWidget>(dialog, "lvDestination").findItems("Phone3", Qt::MatchExactly, 1).isEmpty());

    prompts.expect("[InsertSourceFieldsInList] Error:321-The file is empty");
    browse(dialog, file(""));
}

TEST_F(ImportDialogTest, AFileSeparatedBySemicolonsIsNamedSoAndNothingIsImported)
{
    frmImport dialog(nullptr, folder("Contacts"));
    dialog.show();
    const QString refusal = "The file appears to be separated by semicolons, but the import reads fields separated by "
                            "commas";
    prompts.expect("[InsertSourceFieldsInList] Error:" + QString::number(errorNumber::badFileFormat) + "-" + refusal);
    browse(dialog, file("Last Name;Phone\r\nMiller;555-0100\r\n"));
    EXPECT_TRUE(sourcesOf(dialog).isEmpty());

    prompts.expect("Some errors occured during import. Imported 0 items.");
    prompts.expect(refusal);
    click(dialog, "cmdOK");
    EXPECT_EQ(rowCount("Contacts"), 0);
}

TEST_F(ImportDialogTest, ImportsFromAnAccessFile)
{
    addNote("Hello", "from Access");
    CZuduIO io;
    io.Connect2Session(session);
    ASSERT_TRUE(io.ExportFolder2File(*folder("Notes"), homePath("a;b.mdb"), EXP_FORMAT_ACCESS));

    frmImport dialog(nullptr, folder("Notes"));
    dialog.show();
    choose(dialog, "cmbSourceType", "Access files (*.mdb)");
    prompts.answerFile(homePath("a;b.mdb"));
    click(dialog, "cmdBrowse");
    EXPECT_EQ(prompts.lastFileRequest().defaultSuffix, "mdb");
    EXPECT_THAT(sourcesOf(dialog), ElementsAre("Category", "Title", "Text", "DateLastUpdate"));
    pair(dialog, "Title", "Title");
    pair(dialog, "Text", "Text");
    prompts.expect("Succesfully imported 1 items. Errors on importing 0 items.");
    click(dialog, "cmdOK");
    EXPECT_THAT(rowsOf("SELECT NOT_Title, NOT_Text FROM Notes"), ElementsAre("Hello|from Access", "Hello|from Access"));

    writeTextFile(homePath("not.mdb"), "plain text");
    frmImport other(nullptr, folder("Notes"));
    other.show();
    choose(other, "cmbSourceType", "Access files (*.mdb)");
    prompts.answerFile(homePath("not.mdb"));
    prompts.expect("[InsertSourceFieldsInList] Error:321-");
    click(other, "cmdBrowse");
    EXPECT_TRUE(sourcesOf(other).isEmpty());
}

TEST_F(ImportDialogTest, ImportsThePairsAndReports)
{
    frmImport dialog(nullptr, folder("Contacts"));
    dialog.show();
    browse(dialog, file("Name,Phone\r\nAnn,1\r\nBo,2\r\n"));
    pair(dialog, "Last Name", "Name");
    pair(dialog, "Phone", "Phone");
    pair(dialog, "Work Phone", "Phone");
    bool stayed = false;
    tryClosingWhileRunning(dialog, "cmdOK", stayed);
    prompts.expect("Succesfully imported 2 items. Errors on importing 0 items.");
    click(dialog, "cmdOK");
    EXPECT_TRUE(stayed);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.blnAction());
    EXPECT_EQ(prompts.shown().back().title, "Import report");
    EXPECT_THAT(rowsOf("SELECT CNT_LastName, CNT_Phone, CNT_WorkPhone FROM Contacts"),
                ElementsAre("Ann|1|1", "Bo|2|2"));
}

TEST_F(ImportDialogTest, WithoutAFileNothingRuns)
{
    const struct {
        const char* folder;
        const char* source;
    } cases[] = {
        {"Contacts", "Comma separated files (*.csv)"},
        {"Notes", "Text files (*.txt)"},
        {"Tasks", "Access files (*.mdb)"},
    };
    for (const auto& c : cases) {
        frmImport dialog(nullptr, folder(c.folder));
        dialog.show();
        choose(dialog, "cmbSourceType", c.source);
        const size_t shown = prompts.shown().size();
        prompts.expect("Please choose the file to import.");
        click(dialog, "cmdOK");
        EXPECT_TRUE(dialog.isVisible()) << c.source;
        EXPECT_FALSE(dialog.blnAction()) << c.source;
        EXPECT_EQ(prompts.shown().size(), shown + 1) << c.source;
    }
}

TEST_F(ImportDialogTest, EachAccessKeyReachesItsOwnControlAtTheFirstPress)
{
    frmImport dialog(nullptr, folder("Notes"));
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    choose(dialog, "cmbSourceType", "Comma separated files (*.csv)");

    // The field list's key is its own; OK's presses OK, here over a dialog without a file.
    QTest::keyClick(&dialog, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), &child<QListWidget>(dialog, "lstSourceFields"));
    const size_t shown = prompts.shown().size();
    prompts.expect("Please choose the file to import.");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    // A button's key presses it a moment later, as a click shows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return prompts.shown().size() == shown + 1; }));
}

TEST_F(ImportDialogTest, TheProgressBarFollowsTheRowsToTheEnd)
{
    QString content = "Name\r\n";
    constexpr int rows = 15000;
    for (int i = 0; i < rows; ++i)
        content += QString("Contact %1\r\n").arg(i);
    frmImport dialog(nullptr, folder("Contacts"));
    dialog.show();
    browse(dialog, file(content));
    pair(dialog, "Last Name", "Name");

    // The bar is looked at whenever the import lets the windows paint.
    child<QTimer>(dialog, "tmStatus").setInterval(0);
    auto& bar = child<QProgressBar>(dialog, "pbStatus");
    QList<int> values;
    QObject::connect(&bar, &QProgressBar::valueChanged, &dialog, [&values](int value) { values += value; });
    int shownAtTheReport = -1;
    prompts.expect(QString("Succesfully imported %1 items.").arg(rows), QMessageBox::Ok,
                   [&] { shownAtTheReport = bar.value(); });
    click(dialog, "cmdOK");

    EXPECT_EQ(rowCount("Contacts"), rows);
    EXPECT_EQ(shownAtTheReport, 100);
    EXPECT_TRUE(std::ranges::is_sorted(values)) << values.size();
    // It moved on the way, and not by one tick at a time.
    const auto between = std::ranges::count_if(values, [](int value) { return value > 0 && value < 100; });
    EXPECT_GE(between, 2) << values.size();
    EXPECT_TRUE(std::ranges::any_of(values, [](int value) { return value >= 10 && value < 100; }));
}

TEST_F(ImportDialogTest, TheProgressBarShowsThatWorkGoesOnWhereTheSourceDoesNotTellItsSize)
{
    {
        Transaction adding(session->database());
        for (int i = 0; i < 3000; ++i)
            addNote(QString("Note %1").arg(i));
        adding.commit();
    }
    exportNotesToOutlook();

    frmImport dialog(nullptr, folder("Notes"));
    dialog.show();
    choose(dialog, "cmbSourceType", "Microsoft Outlook");
    child<QTimer>(dialog, "tmStatus").setInterval(0);
    auto& bar = child<QProgressBar>(dialog, "pbStatus");
    bool busy = false;
    QObject::connect(&bar, &QProgressBar::valueChanged, &dialog, [&] { busy = busy || bar.maximum() == 0; });
    QTimer look;
    look.callOnTimeout([&] { busy = busy || bar.maximum() == 0; });
    look.start(0);
    int shownAtTheReport = -1;
    prompts.expect("Succesfully imported 3000 items.", QMessageBox::Ok, [&] { shownAtTheReport = bar.value(); });
    click(dialog, "cmdOK");

    EXPECT_TRUE(busy);
    EXPECT_EQ(shownAtTheReport, 100);
    EXPECT_EQ(bar.maximum(), 100);
}

TEST_F(ImportDialogTest, OutlookNeedsNoFileAndPassesTheMode)
{
    addNote("Hello");
    exportNotesToOutlook();

    frmImport dialog(nullptr, folder("Notes"));
    dialog.show();
    choose(dialog, "cmbSourceType", "Microsoft Outlook");
    EXPECT_FALSE(child<QLineEdit>(dialog, "txtSourceFile").isEnabled());
    EXPECT_FALSE(child<QTreeWidget>(dialog, "lvDestination").isEnabled());
    EXPECT_TRUE(child<QComboBox>(dialog, "cmbMode").isEnabled());
    choose(dialog, "cmbMode", "Outlook records overwrite Zudu records");
    prompts.expect("Succesfully imported 1 items. Errors on importing 0 items.");
    click(dialog, "cmdOK");
    EXPECT_TRUE(dialog.blnAction());
    EXPECT_EQ(rowCount("Notes"), 1);
}

TEST_F(ImportDialogTest, ReportsFailedItemsAndStops)
{
    frmImport dialog(nullptr, folder("Tasks"));
    dialog.show();
    browse(dialog, file("Name,Priority,Due\r\nfine,High,3/1/2024\r\ntoo long," + QString(300, 'x') +
                        ",3/2/2024\r\nbad,Low,soon\r\n"));
    pair(dialog, "Name", "Name");
    pair(dialog, "Priority", "Priority");
    pair(dialog, "Due Date", "Due");
    prompts.expect("Some errors occured during import. Imported 1 items.");
    prompts.expect("[ImportTasksFromRecordset] Error: 13 - \"soon\" is not a date");
    click(dialog, "cmdOK");
    EXPECT_TRUE(dialog.blnAction());
    EXPECT_EQ(rowCount("Tasks"), 1);
}

TEST_F(ImportDialogTest, TheProgressBarShowsHowFarAnImportGotBeforeItStopped)
{
    frmImport dialog(nullptr, folder("Tasks"));
    dialog.show();
    browse(dialog, file("Name,Due\r\none,3/1/2024\r\ntwo,3/2/2024\r\nthree,3/3/2024\r\nbad,soon\r\n"));
    pair(dialog, "Name", "Name");
    pair(dialog, "Due Date", "Due");
    auto& bar = child<QProgressBar>(dialog, "pbStatus");
    int shownAtTheReport = -1;
    prompts.expect("Some errors occured during import. Imported 3 items.", QMessageBox::Ok,
                   [&] { shownAtTheReport = bar.value(); });
    prompts.expect("\"soon\" is not a date");
    click(dialog, "cmdOK");
    EXPECT_EQ(shownAtTheReport, 75);
    EXPECT_EQ(bar.value(), 75);
    EXPECT_EQ(bar.maximum(), 100);
}

TEST_F(ImportDialogTest, ShowsTheErrorsOfItemsThatFailed)
{
    frmImport dialog(nullptr, folder("Tasks"));
    dialog.show();
    browse(dialog, file("Name,Priority\r\nfine,High\r\ntoo long," + QString(300, 'x') + "\r\n"));
    pair(dialog, "Name", "Name");
    pair(dialog, "Priority", "Priority");
    prompts.expect("Succesfully imported 1 items. Errors on importing 1 items.");
    prompts.expect("Error importing task too long: ");
    click(dialog, "cmdOK");
    EXPECT_EQ(prompts.shown().back().title, "The error message is");
}

namespace {

/// The previous version's calendar, with one appointment.
QString oldCalendar(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    JetCatalog calendar(path);
    calendar.append(oldAppointments(
        {{at("2004-05-06"), at("1899-12-30 09:15"), at("1899-12-30 10:45"), 0, {}, {}, 0, QString("Dentist")}}));
    return calendar.path();
}

QStringList pairsOf(const frmImport& dialog)
{
    QStringList pairs;
    const auto& destinations = child<QTreeWidget>(dialog, "lvDestination");
    for (int i = 0; i < destinations.topLevelItemCount(); ++i)
        if (const QTreeWidgetItem* row = destinations.topLevelItem(i); !row->text(1).isEmpty())
            pairs += row->text(0) + '=' + row->text(1);
    return pairs;
}

bool isEnabled(const frmImport& dialog, const QString& name)
{
    return child<QWidget>(dialog, name).isEnabled();
}

} // namespace

TEST_F(ImportDialogTest, OffersThePreviousVersionsDataWhereItHadSuchAndOutlookLast)
{
    const std::pair<QString, int> outlook{"Microsoft Outlook", IMP_OUTLOOK};
    const struct {
        const char* folder;
        std::vector<std::pair<QString, int>> entries;
    } cases[] = {
        {"Contacts", {{"Zudu 8.1", IMP_ZUDU81CONTACTS}, outlook}},
        {"Tasks", {{"Zudu 8.1", IMP_ZUDU81}, outlook}},
        {"Calendar", {{"Zudu 8.1 Events", IMP_ZUDU81}, {"Zudu 8.1 Calendar Data", IMP_MDBVORN}, outlook}},
        {"Alarms", {{"Zudu 8.1", IMP_ZUDU81}}},
        {"Notes", {outlook}},
    };
    for (const auto& c : cases) {
        frmImport dialog(nullptr, folder(c.folder));
        const auto& sources = child<QComboBox>(dialog, "cmbSourceType");
        std::vector<std::pair<QString, int>> offered;
        for (int i = 3; i < sources.count(); ++i)
            offered.emplace_back(sources.itemText(i), sources.itemData(i).toInt());
        EXPECT_EQ(offered, c.entries) << c.folder;
    }

    // The settings of the previous version need no file and no pairs.
    frmImport dialog(nullptr, folder("Tasks"));
    dialog.show();
    choose(dialog, "cmbSourceType", "Zudu 8.1");
    for (const char* name : {"txtSourceFile", "cmdBrowse", "fraMapping", "lblInfo1"})
        EXPECT_FALSE(isEnabled(dialog, name)) << name;
}

TEST_F(ImportDialogTest, ThePreviousVersionsContactsFileIsLookedForInTheLocalDataFolder)
{
    {
        frmImport dialog(nullptr, folder("Contacts"));
        dialog.show();
        prompts.expect("Cannot find old contacts file. Please select the DATAY.ZUDU or DATAW.ZUDU manually.");
        choose(dialog, "cmbSourceType", "Zudu 8.1");
        EXPECT_EQ(child<QLineEdit>(dialog, "txtSourceFile").text(), "");
        EXPECT_TRUE(isEnabled(dialog, "cmdBrowse"));
        EXPECT_FALSE(isEnabled(dialog, "fraMapping"));
    }

    QByteArray record(1595, ' ');
    record.replace(0, 3, "Ann");
    record.replace(15, 5, "Lopez");
    const QString path = QDir(localDataFolder()).filePath("datay.zudu");
    QDir().mkpath(localDataFolder());
    createFile(path, record);
    frmImport dialog(nullptr, folder("Contacts"));
    dialog.show();
    choose(dialog, "cmbSourceType", "Zudu 8.1");
    EXPECT_EQ(child<QLineEdit>(dialog, "txtSourceFile").text(), path);
    prompts.expect("Succesfully imported 1 items. Errors on importing 0 items.");
    click(dialog, "cmdOK");
    EXPECT_THAT(rowsOf("SELECT CNT_FirstName, CNT_LastName FROM Contacts"), ElementsAre("Ann|Lopez"));
}

TEST_F(ImportDialogTest, ThePreviousVersionsCalendarKeepsItsPairsAfterEveryBrowse)
{
    frmImport dialog(nullptr, folder("Calendar"));
    dialog.show();
    // Our own database, whose name is the same, is not taken for it.
    QDir().mkpath(localDataFolder());
    writeTextFile(localDatabasePath(), "our own data");
    prompts.expect("Cannot find old database. Please select the old ZUDU.mdb manually.");
    choose(dialog, "cmbSourceType", "Zudu 8.1 Calendar Data");
    EXPECT_TRUE(isEnabled(dialog, "fraMapping"));
    EXPECT_EQ(child<QTreeWidget>(dialog, "lvDestination").topLevelItemCount(), 0);
    // The entry that was prepared before is prepared again.
    choose(dialog, "cmbSourceType", "Text files (*.txt)");
    EXPECT_EQ(child<QTreeWidget>(dialog, "lvDestination").topLevelItemCount(), 6);

    QFile::remove(localDatabasePath());
    const QString found = oldCalendar(localDatabasePath());
    choose(dialog, "cmbSourceType", "Zudu 8.1 Calendar Data");
    EXPECT_EQ(child<QLineEdit>(dialog, "txtSourceFile").text(), found);
    EXPECT_FALSE(isEnabled(dialog, "fraMapping"));
    const QStringList presets{"Text=Desc", "Start Date=BeginTime", "End Date=EndTime"};
    EXPECT_EQ(pairsOf(dialog), presets);

    prompts.answerFile(oldCalendar(homePath("copy/zudu.mdb")));
    click(dialog, "cmdBrowse");
    EXPECT_EQ(pairsOf(dialog), presets);
    EXPECT_EQ(sourcesOf(dialog).size(), 8);
    prompts.expect("Succesfully imported 1 items. Errors on importing 0 items.");
    click(dialog, "cmdOK");
    EXPECT_THAT(rowsOf("SELECT EVE_Text, EVE_StartDate FROM Events"), ElementsAre("Dentist|2004-05-06 09:15:00"));
}

} // namespace

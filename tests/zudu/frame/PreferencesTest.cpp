#include "tests/support/Palettes.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "zudu/common/Contrast.h"
#include "zudu/common/Globals.h"
#include "zudu/common/ListLayouts.h"
#include "zudu/common/Settings.h"
#include "zudu/common/controls/DateBoxes.h"
#include "zudu/frame/preferences/frmOptions.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

class PreferencesTest : public DatabaseTest {
protected:
    PreferencesTest()
    {
        dialog.show();
        child<QTabWidget>(dialog, "tbsOptions").setCurrentWidget(&child(dialog, "fraLists"));
    }
    ~PreferencesTest() override { resetGlobals(); }

    /// Moves the chosen field at `row` of the shown item type back to the available ones.
    void dropChosen(int row)
    {
        auto& chosen = child<QListWidget>(dialog, "lstSelectedFields");
        chosen.setCurrentRow(row);
        click(dialog, "cmdRight2Left");
    }
    int chosenCount() const { return child<QListWidget>(dialog, "lstSelectedFields").count(); }

    ScriptedPrompts prompts;
    /// The dialog loads the categories of the program's session as it is built.
    const bool connected = (gobjSession = session, true);
    frmOptions dialog{nullptr};
};

TEST_F(PreferencesTest, EveryCategoryCanBeReadInTheListInLightAndDarkPalettes)
{
    addCategory("White on red", 0xFFFFFF, 0x0000FF);
    addCategory("Dark green", 0x006400);
    addCategory("Red", 0x0000FF);
    for (const auto& [name, palette] : bothPalettes) {
        const ApplicationPalette shown(palette());
        frmOptions options{nullptr};
        options.show();
        const auto& list = child<QTreeWidget>(options, "lvCategories");
        QMap<QString, QString> colors;
        for (int row = 0; row < list.topLevelItemCount(); ++row) {
            const QTreeWidgetItem& item = *list.topLevelItem(row);
            const QBrush brush = item.foreground(0);
            const QColor text = brush.style() == Qt::NoBrush ? list.palette().color(QPalette::Text) : brush.color();
            EXPECT_GE(contrastRatio(text, list.palette().color(QPalette::Base)), legibleContrast)
                << name << ' ' << item.text(0).toStdString();
            colors[item.text(0)] = text == list.palette().color(QPalette::Text) ? "text" : text.name();
        }
        const bool isLight = QString(name) == u"light";
        EXPECT_EQ(colors.value("White on red"), isLight ? "text" : "#ffffff") << name;
        EXPECT_EQ(colors.value("Dark green"), isLight ? "#006400" : "text") << name;
        EXPECT_EQ(colors.value("Red"), "#ff0000") << name;
    }
}

TEST_F(PreferencesTest, CancelKeepsTheColumnsOfEveryListAlsoAfterASwitchOfType)
{
    choose(dialog, "cmbItemType", "Notes");
    dropChosen(0);
    choose(dialog, "cmbItemType", "Tasks");
    dropChosen(0);
    click(dialog, "cmdCancel");
    EXPECT_FALSE(setting::Fields4Lists[int(ListType::Notes)].exists());
    EXPECT_FALSE(setting::Fields4Lists[int(ListType::Tasks)].exists());
    EXPECT_EQ(listColumns(ListType::Notes).size(), 3);
}

TEST_F(PreferencesTest, ApplyKeepsWhatItTookAndCancelAfterwardsUndoesOnlyTheRest)
{
    choose(dialog, "cmbItemType", "Notes");
    dropChosen(0);
    click(dialog, "cmdApply");
    dropChosen(0);
    click(dialog, "cmdCancel");
    EXPECT_EQ(setting::Fields4Lists[int(ListType::Notes)](), ";NOT_Text;CAT_Name;");
}

TEST_F(PreferencesTest, AListWithoutColumnsIsStoredAsSuchAndShownWithItsDefaultColumns)
{
    choose(dialog, "cmbItemType", "Notes");
    while (chosenCount() > 0)
        dropChosen(0);
    click(dialog, "cmdOK");
    EXPECT_EQ(setting::Fields4Lists[int(ListType::Notes)](), ";");
    ASSERT_EQ(listColumns(ListType::Notes).size(), 3);
    EXPECT_STREQ(listColumns(ListType::Notes).first()->column, "NOT_Title");
}

TEST_F(PreferencesTest, TheTwelveHourBoxOpensAsTheProgramShowsTimes)
{
    EXPECT_TRUE(setting::Planner12Hour());
    EXPECT_TRUE(child<QCheckBox>(dialog, "chk12hour").isChecked());
    click(dialog, "cmdOK");
    EXPECT_TRUE(setting::Planner12Hour());
}

// The keys as stored files have them, misspellings included.
const std::pair<const char*, const char*> texts[] = {
    {"txtCustomField1", "CustomField1"},
    {"txtCustomField2", "CustomField2"},
    {"txtDefaultSalutation", "DefaultSalutation"},
    {"txtDefaultCity", "DefaultCity"},
    {"txtDefaultState", "DefaultState"},
    {"txtDefaultZip", "DefaultZip"},
    {"txtDefaultAreaCode", "DefaultAreCode"},
    {"txtDefaultWorkCity", "DefaultWorkCity"},
    {"txtDefaultWorkState", "DefaultWorkState"},
    {"txtDefaultWorkZip", "DefaultWorkZip"},
    {"txtDefaultWorkAreaCode", "DefaultWorkAreCode"},
    {"txtTasksCustomField1", "TasksCustomField1"},
    {"txtTasksCustomField2", "TasksCustomField2"},
    {"txtDialingPrefix", "ModemDialPrefix"},
    {"txtLongDistanceDialingPrefix", "ModemLongDistancePrefix"},
    {"txtLocalAreaCode", "ModemLocalAreaCode"},
    {"txtInitializationString", "ModemInitialization"},
    {"txtDefaultDatabase", "DefaultDatabase"},
};
const std::pair<const char*, const char*> numbers[] = {
    {"txtRefreshInterval", "RefreshInterval"},
    {"txtListRefreshInterval", "ListRefreshInterval"},
    {"txtMarginTop", "PrintTop"},
    {"txtMarginBottom", "PrintBottom"},
    {"txtMarginLeft", "PrintLeft"},
    {"txtMarginRight", "PrintRight"},
    {"txtFieldValueIndent", "PrintIndentForFieldValue"},
};
const std::pair<const char*, const char*> flags[] = {
    {"chkCallerID", "CallerID"},
    {"chk12hour", "Planner12Hour"},
    {"chkPrintHeader", "PrintHeader"},
    {"chkPrintFooter", "PrintFooter"},
    {"chkUseIndentForFields", "PrintUseIndentForFieldValue"},
    {"chkDeleteConfirmation", "DeleteConfirmation"},
    {"chkShowInTaskBar", "ShowInTaskBar"},
    {"chkStartMinimized", "StartMinimized"},
    {"chkShowTodayAtStartup", "ShowTodayAtStart"},
    {"chkConfirmReload", "Ask4DataReload"},
    {"chkMoveCompletedTasks", "AutoMoveComplTasks"},
};

TEST_F(PreferencesTest, OkStoresEveryTextBoxUnderItsKey)
{
    for (const auto& [box, key] : texts)
        child<QLineEdit>(dialog, box).setText(QString(key) + " text");
    click(dialog, "cmdOK");
    for (const auto& [box, key] : texts)
        EXPECT_EQ(SettingKey(key).text(), QString(key) + " text") << key;
}

TEST_F(PreferencesTest, OkStoresEveryNumberBoxUnderItsKey)
{
    for (int number = 1; const auto& [box, key] : numbers)
        child<QLineEdit>(dialog, box).setText(QString::number(number++));
    click(dialog, "cmdOK");
    for (int number = 1; const auto& [box, key] : numbers)
        EXPECT_EQ(SettingKey(key).text(), QString::number(number++)) << key;
}

TEST_F(PreferencesTest, OkStoresEveryCheckBoxUnderItsKey)
{
    std::map<QString, bool> ticked;
    for (const auto& [box, key] : flags) {
        auto& check = child<QCheckBox>(dialog, box);
        check.setChecked(!check.isChecked());
        ticked[key] = check.isChecked();
    }
    click(dialog, "cmdOK");
    for (const auto& [box, key] : flags)
        EXPECT_EQ(SettingKey(key).text(), ticked[key] ? "true" : "false") << key;
}

TEST_F(PreferencesTest, AMarginThatIsNoNumberStopsOkAndApplyWithItsMessage)
{
    child<QLineEdit>(dialog, "txtMarginBottom").setText("wide");
    child<QLineEdit>(dialog, "txtMarginRight").setText("");
    child<QLineEdit>(dialog, "txtCustomField1").setText("Mood");
    prompts.expect("Invalid value for bottom margin on Printing tab");
    click(dialog, "cmdApply");
    prompts.expect("Invalid value for bottom margin on Printing tab");
    click(dialog, "cmdOK");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(setting::CustomField1.exists());
}

TEST_F(PreferencesTest, ARefusedTimeStopsOkAndApplyWithItsNote)
{
    const Date start = setting::PlannerStart();
    child<QTabWidget>(dialog, "tbsOptions").setCurrentWidget(&child(dialog, "fraPlanner"));
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto& box = child<TimeBox>(dialog, "dtpStart");
    box.setFocus();
    QTest::keyClicks(&box, "2561");
    const QString note = "\"2561\" is not a time of day. Type it as 9, 9:30, 0930, 9:30 pm or 21:30.";
    for (const char* button : {"cmdApply", "cmdOK"}) {
        // The click takes the focus from the box, which refuses the time, and would store the one shown before. The
        // box's page comes back to be corrected.
        prompts.expect(note);
        QTest::mouseClick(&child<QWidget>(dialog, button), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible()) << button;
        EXPECT_TRUE(box.hasFocus()) << button;
        EXPECT_EQ(box.text(), "2561") << button;
        child<QTabWidget>(dialog, "tbsOptions").setCurrentWidget(&child(dialog, "fraLists"));
    }
    EXPECT_EQ(setting::PlannerStart(), start);
}

TEST_F(PreferencesTest, ApplyOnAFullDiskSaysOnceThatTheSettingsWereNotSavedUntilTheyAreAgain)
{
    const SmallDisk disk("config");
    SKIP_WITHOUT(disk);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk.path()));
    const QString settingsFile = disk.path("Zudu.ini");
    const QString full = "There is not enough space on the disk for " + settingsFile;

    // Apply stores every setting of every page, and the disk stays full for the second one.
    disk.fill();
    prompts.expect(full);
    click(dialog, "cmdApply");
    settle();
    click(dialog, "cmdApply");
    settle();
    EXPECT_EQ(prompts.shown().size(), 1u);
    EXPECT_FALSE(QFile::exists(settingsFile));

    // Once the settings are written again, the next failure is told too.
    ASSERT_TRUE(QFile::remove(disk.path(".filling")));
    click(dialog, "cmdApply");
    EXPECT_TRUE(QFile::exists(settingsFile));
    disk.fill();
    dropChosen(0);
    prompts.expect(full);
    click(dialog, "cmdApply");
    settle();
    EXPECT_EQ(prompts.shown().size(), 2u);
    EXPECT_THAT(disk.files(), testing::ElementsAre("Zudu.ini"));
}

TEST_F(PreferencesTest, AnIntervalOpensAsAWholeNumber)
{
    setting::RefreshInterval.setText("1.5");
    const frmOptions reopened(nullptr);
    EXPECT_EQ(child<QLineEdit>(reopened, "txtRefreshInterval").text(), "2");
}

TEST_F(PreferencesTest, ACategoryThatAnotherUserDeletedIsSaidToBeGoneAndLeavesTheList)
{
    const int gone = addCategory("Gone");
    addCategory("Kept");
    frmOptions options{nullptr};
    options.show();
    auto& list = child<QTreeWidget>(options, "lvCategories");
    list.setCurrentItem(list.findItems("Gone", Qt::MatchExactly).value(0));
    ASSERT_TRUE(otherSession()->DeleteCategory(gone));
    prompts.expect("This category was deleted by another user.");
    click(options, "cmdEditCategory");
    ASSERT_EQ(list.topLevelItemCount(), 1);
    EXPECT_EQ(list.topLevelItem(0)->text(0), "Kept");
}

TEST_F(PreferencesTest, ACategoryThatAnotherUserDeletedWhileItWasEditedIsNotSaved)
{
    const int gone = addCategory("Work");
    frmOptions options{nullptr};
    options.show();
    auto& list = child<QTreeWidget>(options, "lvCategories");
    list.setCurrentItem(list.findItems("Work", Qt::MatchExactly).value(0));
    bool stayedOpen = false;
    {
        const ExpectedDialog editor("frmCategory", [&](QWidget& box) {
            ASSERT_TRUE(otherSession()->DeleteCategory(gone));
            typeInto(box, "txtName", "Office");
            prompts.expect("This category was deleted by another user.");
            QTest::mouseClick(&child<QPushButton>(box, "cmdOK"), Qt::LeftButton);
            stayedOpen = box.isVisible();
            click(box, "cmdCancel");
        });
        click(options, "cmdEditCategory");
    }
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(rowCount("Categories"), 0);
    EXPECT_EQ(list.topLevelItemCount(), 0);
}

} // namespace

namespace {

TEST_F(PreferencesTest, FitsAShortScreenWithOKAndCancelInSight)
{
    // 1280 x 720 at scale factor two, less a title bar of ten.
    const QSize shortScreen(640, 350);
    const QSize normal = dialog.sizeHint();
    EXPECT_LE(dialog.minimumSizeHint().height(), shortScreen.height());
    EXPECT_LE(dialog.minimumSizeHint().width(), shortScreen.width());

    dialog.show();
    dialog.resize(normal.boundedTo(shortScreen));
    settle();
    for (const char* name : {"cmdOK", "cmdCancel", "cmdApply"}) {
        const auto& button = child<QPushButton>(dialog, name);
        EXPECT_TRUE(QRect({}, shortScreen).contains(QRect(button.mapTo(&dialog, QPoint()), button.size()))) << name;
    }
}

} // namespace

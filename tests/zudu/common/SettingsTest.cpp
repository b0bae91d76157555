#include "zudu/common/Settings.h"

#include "tests/support/ScriptedPrompts.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/Values.h"

#include <QFile>
#include <QLocale>

TEST(Settings, GarbageCountsAsAbsent)
{
    setting::MainLeft.setText("abc");
    setting::PrintLeft.setText("wide");
    setting::PlannerEnd.setText("99:99");
    EXPECT_EQ(setting::MainLeft(), 1000);
    EXPECT_EQ(setting::PrintLeft(), 0.5);
    EXPECT_EQ(setting::PlannerEnd(), Date().addMinutes(23 * 60 + 59));
}

TEST(Settings, EachFlagKeepsItsSpelling)
{
    setting::DeleteConfirmation.setText("True");
    setting::Planner12Hour.setText("True");
    setting::AskExit.set(false);
    EXPECT_FALSE(setting::DeleteConfirmation());
    EXPECT_TRUE(setting::Planner12Hour());
    EXPECT_EQ(setting::AskExit.text(), "0");
}

TEST(Settings, InchesReadWithAPointInEveryLocaleAndWithTheLocalesOwnSeparator)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::pair<const char*, double> cases[] = {{"0.5", 0.5}, {"0,75", 0.75}, {"2", 2}, {" 1.25 ", 1.25}};
    for (const auto& [text, inches] : cases) {
        setting::PrintLeft.setText(text);
        EXPECT_EQ(setting::PrintLeft(), inches) << text;
    }
}

TEST(Settings, ADecimalIsWrittenSoThatItReadsBackAsTheSameNumber)
{
    for (const double value : {0.1, 1.0 / 3, 12.345678901, 1e-7}) {
        setting::PrintTop.set(value);
        EXPECT_EQ(setting::PrintTop(), value) << qUtf8Printable(*setting::PrintTop.text());
    }
    setting::PrintTop.set(0.5);
    EXPECT_EQ(setting::PrintTop.text(), "0.5");
}

TEST(Settings, ANotSavedSettingIsToldOnceOnTheErrorOutputWhereNoWindowIsShown)
{
    const SmallDisk disk("config");
    SKIP_WITHOUT(disk);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk.path()));
    disk.fill();
    // As at exit, once the main window is gone: no box, which would fail the test.
    const ScriptedPrompts prompts;
    testing::internal::CaptureStderr();
    setting::MainLeft.set(100);
    setting::MainTop.set(200);
    setting::MainWidth.remove();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, "There is not enough space on the disk for " + disk.path("Zudu.ini").toStdString() +
                        ". The settings were not saved.\n");
    EXPECT_EQ(setting::MainTop(), 200);
}

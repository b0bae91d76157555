#include "platform/base/SettingsStore.h"

#include "platform/base/Files.h"
#include "tests/support/Values.h"

#include <QFile>

namespace {

/// As another process would: this one's writers leave its own settings file alone.
void writeAsAnotherProcess(const QString& path, const QString& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(text.toUtf8()), text.toUtf8().size());
}

} // namespace

TEST(SettingsStore, ValuesComeBackFromTheFileExactlyAsWritten)
{
    const QString key = R"([Alarms\1=a)";
    const QString value = " \"a,b\";\r\n@c=100%0A\\ ü ";
    SettingsStore first("First");
    ASSERT_TRUE(first.write(key, value));
    EXPECT_FALSE(QFile::permissions(first.path()) & (QFile::ReadGroup | QFile::ReadOther));

    const SettingsStore copy("Copy", "SETTINGS");
    ASSERT_TRUE(QFile::copy(first.path(), copy.path()));
    EXPECT_EQ(copy.read(key.toUpper()), value);
}

TEST(SettingsStore, AWriteKeepsWhatAnotherProcessWrote)
{
    SettingsStore store("Shared");
    store.write("Mine", "1");
    writeAsAnotherProcess(store.path(), readTextFile(store.path()) + "Theirs=2\n");
    store.remove("MINE");

    EXPECT_EQ(readTextFile(store.path()), "[Settings]\nTheirs=2\n");
    EXPECT_EQ(store.read("Mine", "absent"), "absent");
}

TEST(SettingsStore, AWriteMakesWhatAnotherProcessWroteVisible)
{
    SettingsStore store("Shared");
    store.write("Mine", "1");
    writeAsAnotherProcess(store.path(), "[Settings]\nMine=1\nTheirs=2\n");
    EXPECT_FALSE(store.read("Theirs"));

    store.write("Mine", "3");
    EXPECT_EQ(store.read("Theirs"), "2");
    EXPECT_EQ(store.read("Mine"), "3");
}

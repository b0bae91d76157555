#include "tests/support/Home.h"

#include "platform/base/Files.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

std::optional<QTemporaryDir> home;

void exportFolder(const char* variable, const QString& name)
{
    QDir().mkpath(homePath(name));
    QFile::setPermissions(homePath(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv(variable, QFile::encodeName(homePath(name)));
}

} // namespace

void enterNewHome()
{
    static const QString temporaryFolder = QDir::tempPath();
    static const QByteArray searchPath = qgetenv("PATH");

    home.emplace(temporaryFolder + "/kestrova-XXXXXX");
    exportFolder("HOME", {});
    exportFolder("TMPDIR", ".tmp");
    exportFolder("XDG_CONFIG_HOME", ".config");
    exportFolder("XDG_DATA_HOME", ".local/share");
    exportFolder("XDG_RUNTIME_DIR", ".run");
    qputenv("PATH", QFile::encodeName(homePath(".bin")) + ':' + searchPath);
}

QString homePath(const QString& name)
{
    return name.isEmpty() ? home->path() : home->filePath(name);
}

void installProgram(const QString& name, const QString& script)
{
    QDir().mkpath(homePath(".bin"));
    const QString path = homePath(".bin/" + name);
    writeTextFile(path, "#!/bin/sh\n" + script + '\n');
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    const bool succeeded =
        process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    EXPECT_TRUE(succeeded) << qPrintable(program) << ": " << process.readAllStandardError().constData();
    return QString::fromUtf8(process.readAllStandardOutput());
}

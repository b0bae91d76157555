#include "platform/desktop/Launch.h"

#include "platform/base/Files.h"
#include "platform/desktop/WindowMaximizer.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr auto watchTime = 1500ms;
constexpr int noHandlerExitCode = 3;

LaunchResult resultOfExit(int code, QProcess::ExitStatus status)
{
    if (status == QProcess::CrashExit)
        return LaunchResult::Failed;
    if (code == noHandlerExitCode)
        return LaunchResult::NoHandler;
    return code == 0 ? LaunchResult::Started : LaunchResult::Failed;
}

/// The openers that are still running. Each deletes itself when its program ends, which may be after ours, so the
/// list is never destroyed.
QSet<QProcess*>& runningOpeners()
{
    static auto* const processes = new QSet<QProcess*>;
    return *processes;
}

LaunchResult runOpener(const QString& target)
{
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty())
        return LaunchResult::NoHandler;

    // No parent: destroying a QProcess kills its program, which may be the user's browser by then.
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setChildProcessModifier([] { setsid(); });
    process->start(opener, {target});
    if (!process->waitForStarted()) {
        process->deleteLater();
        return LaunchResult::Failed;
    }

    LaunchResult result = LaunchResult::Started;
    QEventLoop loop;
    runningOpeners().insert(process);
    QObject::connect(process, &QProcess::finished, process, [process] {
        runningOpeners().remove(process);
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::finished, &loop, [&](int code, QProcess::ExitStatus status) {
        result = resultOfExit(code, status);
        loop.quit();
    });
    QTimer::singleShot(watchTime, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return result;
}

/// The desktop has no request for the browser as such, only for opening something with it.
QString blankPage()
{
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/Zudu");
    folder.mkpath(".");
    const QString path = folder.filePath("blank.html");
    writeTextFile(path, "<!DOCTYPE html>\n<html><head><title></title></head><body></body></html>\n");
    return path;
}

bool isWebPage(const QUrl& address)
{
    static const QRegularExpression pageName(R"(\.html?$)", QRegularExpression::CaseInsensitiveOption);
    if (address.isLocalFile())
        return address.path().contains(pageName);
    return QStringList{"http", "https", "ftp"}.contains(address.scheme());
}

} // namespace

LaunchResult openAddress(const QUrl& address)
{
    if (!address.isValid() || address.isRelative())
        return LaunchResult::Failed;
    return runOpener(address.toString(QUrl::FullyEncoded));
}

LaunchResult openFile(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() ? runOpener(file.absoluteFilePath()) : LaunchResult::Failed;
}

LaunchResult openInBrowser(const QString& address)
{
    const QString typed = address.trimmed();
    if (typed.isEmpty())
        return openFile(blankPage());
    const QUrl page = QUrl::fromUserInput(typed);
    return !typed.startsWith('-') && isWebPage(page) ? openAddress(page) : LaunchResult::Failed;
}

bool startProgram(const QString& program, const QStringList& arguments, WindowSize size)
{
    const QString path = QStandardPaths::findExecutable(program);
    qint64 processID = 0;
    if (path.isEmpty() || !QProcess::startDetached(path, arguments, {}, &processID))
        return false;
    if (size == WindowSize::Maximized)
        WindowMaximizer::watch(processID);
    return true;
}

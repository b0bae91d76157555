#include "zudu/commands/LetterCommands.h"

#include "ZuduComponents/records/CContact.h"
#include "ZuduComponents/session/CSession.h"
#include "platform/base/Clock.h"
#include "platform/base/DateFormat.h"
#include "platform/base/Files.h"
#include "platform/database/Connection.h"
#include "platform/desktop/Launch.h"
#include "platform/desktop/TextDocument.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Settings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

/// Tries this many names before giving up on the documents folder.
constexpr int maxAttempts = 100;

/// What of a name may stand in a file name: letters, digits and a few marks, so that shared data can name no other
/// folder.
QString fileNamePart(const QString& name)
{
    QString kept;
    for (const QChar c : name)
        kept += c.isLetterOrNumber() || QStringLiteral(" .,-'&()").contains(c) ? c : QChar(' ');
    kept = kept.simplified().left(60);
    while (kept.startsWith('.'))
        kept.remove(0, 1);
    return kept.trimmed();
}

} // namespace

LetterCommands::LetterCommands(Actions& actions, Workspace& workspace) : CommandGroup(actions, workspace)
{
    bind(ActionId("mnuContactsLetter"), &LetterCommands::writeLetter);
}

QString letterText(const CContact& contact, Date today)
{
    const bool business = !contact.Company().isEmpty();
    const QString city = business ? contact.WorkCity() : contact.City();
    const QString state = business ? contact.WorkState() : contact.State();
    QString salutation = contact.Dear();
    if (salutation.isEmpty())
        salutation = setting::DefaultSalutation.valueOr({});

    QStringList lines{contact.FirstName() + ' ' + contact.MI() + ' ' + contact.LastName()};
    if (!contact.JobTitle().isEmpty())
        lines << contact.JobTitle();
    lines << contact.Company() << (business ? contact.WorkAddress() : contact.Address())
          << city + (city.isEmpty() ? "" : ", ") + state + (state.isEmpty() ? "" : ", ") +
                 (business ? contact.WorkPostalCode() : contact.PostalCode())
          << (business ? contact.WorkCountry() : contact.Country()) << QString()
          << formatDate(today, DateFormat::MediumDate) << QString() << salutation + ' ' + contact.FirstName() + ',';
    return lines.join("\r\n");
}

QString letterPath(const QString& folder, const CContact& contact, int attempt)
{
    const QString name = fileNamePart(contact.callNotesTitle());
    QString base = name.isEmpty() ? QString("Letter") : "Letter to " + name;
    if (attempt > 1)
        base += QString(" (%1)").arg(attempt);
    return QDir(folder).filePath(base + ".odt");
}

void LetterCommands::writeLetter()
{
    const auto contact = current<CContact>(FT_CONTACTS);
    const QString text = letterText(*contact, Clock::today());
    if (!openInWordProcessor(*contact, text))
        openAsTextFile(text);
}

bool LetterCommands::openInWordProcessor(const CContact& contact, const QString& text)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        const QString path = letterPath(folder, contact, attempt);
        try {
            createTextDocument(path, text.split("\r\n"), "Letter to " + contact.callNotesTitle(),
                               gobjSession->database().copyMode());
        } catch (const Error& failure) {
            // A letter that cannot be written, on a full disk say, is a failure, not a desktop without a word
            // processor: the text file would meet the same disk.
            if (failure.number() == errorNumber::fileExists)
                continue;
            throw;
        }
        if (openFile(path) == LaunchResult::Started)
            return true;
        // The text file takes its place.
        QFile::remove(path);
        return false;
    }
    return false;
}

void LetterCommands::openAsTextFile(const QString& text)
{
    const std::optional<QString> path =
        prompt::saveFile(mainWindow(), {.title = "Save As", .filter = textFileFilter, .defaultSuffix = "txt"});
    if (!path || path->isEmpty())
        return;
    writeTextFile(*path, text + "\r\n", gobjSession->database().copyMode());
    switch (openFile(*path)) {
    case LaunchResult::Started:
        return;
    case LaunchResult::NoHandler:
        throw Failure("Could not find associated Browser");
    case LaunchResult::Failed:
        throw Failure("Could not open file");
    }
}

#pragma once

// Recording programs that stand on PATH in place of the desktop's. Create them in the test, before they are needed.

#include <QList>
#include <QStringList>

/// A program that notes its arguments and then runs the shell commands `ending`, such as "exit 3".
class RecordingProgram {
public:
    explicit RecordingProgram(const QString& name, const QString& ending = {});

    /// The arguments of each run so far, joined by blanks.
    QStringList calls() const;
    /// For a program that nobody waits for: the calls, once there are `count` of them. Fails the test if they never
    /// come.
    QStringList awaitCalls(int count = 1) const;

private:
    QString mLog;
};

/// Takes the files, web pages and mailto: addresses that are opened. "exit 3" means no handler, "exit 4" a failure.
struct RecordingOpener : RecordingProgram {
    explicit RecordingOpener(const QString& ending = {}) : RecordingProgram("xdg-open", ending) {}
};

/// Takes the paths of the sounds that are played; the default sound is reminder.wav.
struct RecordingPlayer : RecordingProgram {
    RecordingPlayer() : RecordingProgram("kestrova-player") {}
};

/// A message as Python's mail parser reads it.
struct SentMail {
    /// Everyone it is delivered to, blind copies included.
    QStringList recipients;
    QStringList headerNames;
    QString to;
    QString cc;
    QString subject;
    /// Without its final line end.
    QString body;
};

/// Takes the mail that is sent without a dialog. MailDelivery::waitForAll() waits for it.
class RecordingSendmail {
public:
    explicit RecordingSendmail(const QString& ending = {});

    QList<SentMail> messages() const;
};

/// The paragraphs of an OpenDocument text file, as Python's zip and XML readers see it, with blanks, tabs and line
/// breaks as a word processor shows them. The test fails unless the package is whole: the media type stored first,
/// every part present and well-formed.
QStringList paragraphsOfTextDocument(const QString& path);

#pragma once

#include "platform/base/Date.h"
#include "zudu/commands/CommandGroup.h"

class CContact;

/// "&Letter To Contact": the head of a letter to the contact of the current row, as a new document that the desktop
/// opens in its word processor. Where that cannot be done, the user names a text file for it, which is opened instead.
class LetterCommands : public CommandGroup {
public:
    LetterCommands(Actions& actions, Workspace& workspace);

private:
    void writeLetter();
    /// Whether the letter stands in a new document that the desktop has opened. Shows nothing; a letter that cannot
    /// be written is an Error.
    bool openInWordProcessor(const CContact& contact, const QString& text);
    void openAsTextFile(const QString& text);
};

/// The recipient's name and address, the date and the salutation, as lines joined by CR LF: the business address when
/// the contact has a company, else the private one. The salutation falls back on the setting, then on nothing.
QString letterText(const CContact& contact, Date today);

/// A name for the letter's file that no file in `folder` has yet, built from the recipient's name.
QString letterPath(const QString& folder, const CContact& contact, int attempt);

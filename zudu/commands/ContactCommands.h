#pragma once

#include "zudu/commands/CommandGroup.h"

/// The Contacts menu's ways out to the mail program, the browser and the fax, the envelope, New From Same Company,
/// and the colleagues of a contact. They act on the current row of the contacts list.
class ContactCommands : public CommandGroup {
public:
    ContactCommands(Actions& actions, Workspace& workspace);

private:
    void sendEmail();
    void openWebPage();
    void newFromSameCompany();
    void findSameCompany();
    void forward();
    /// Faxes a note that the user chooses; the contact plays no part.
    void faxNote();
};

#include "zudu/commands/ContactCommands.h"

#include "ZuduComponents/records/CContact.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Launching.h"
#include "zudu/common/Loading.h"
#include "zudu/editors/Editors.h"
#include "zudu/printing/envelope/frmEnvelope.h"
#include "zudu/telephony/frmFaxer.h"
#include "zudu/telephony/frmSelectNote.h"

ContactCommands::ContactCommands(Actions& actions, Workspace& workspace) : CommandGroup(actions, workspace)
{
    bind("mnuContactsSendEmail", &ContactCommands::sendEmail);
    bind("mnuContactsWebPage", &ContactCommands::openWebPage);
    bind("mnuContactsNewSameCompany", &ContactCommands::newFromSameCompany);
    bind("mnuContactsEnvelope", [this] { frmEnvelope(*currentContact(), mainWindow()).exec(); });
    bind("mnuContactsForward", &ContactCommands::forward);
    bind("mnuContactsFax", &ContactCommands::faxNote);
}

void ContactCommands::sendEmail()
{
    const auto contact = currentContact();
    if (!contact->WorkEmail().isEmpty())
        RunDefaultMailClient(contact->WorkEmail());
    else if (!contact->Email().isEmpty())
        CreateEmailMessage({.to = contact->Email()});
    else
        throw Failure("No email address was specified for this contact");
}

void ContactCommands::openWebPage()
{
    const auto contact = currentContact();
    const QString address = contact->WorkURL().isEmpty() ? contact->URL() : contact->WorkURL();
    if (address.isEmpty())
        throw Failure("No URL was specified for this contact");
    OpenWebPage(address);
}

void ContactCommands::newFromSameCompany()
{
    const int current = currentRow();
    if (!current)
        return;
    // A contact that is gone leaves a new one without company data, in the folder shown.
    if (const auto source = std::static_pointer_cast<CContact>(itemKind(FT_CONTACTS).get(*gobjSession, current)))
        AddContactSameCompany(workspace(), *source);
    else
        AddItem(workspace(), FT_CONTACTS, workspace().selectedFolderID());
}

void ContactCommands::forward()
{
    if (!currentRow())
        return;
    const auto contact = currentContact();
    CreateEmailMessage({.subject = contact->FullName(), .body = contact->ToString()});
}

void ContactCommands::faxNote()
{
    if (const auto noteID = frmSelectNote(mainWindow()).choose())
        frmFaxer::faxNote(*noteID, mainWindow());
}

std::shared_ptr<CContact> ContactCommands::currentContact() const
{
    const int current = currentRow();
    if (!current)
        throw Failure("Please select an item first.");
    return std::static_pointer_cast<CContact>(loadItem(FT_CONTACTS, current));
}

int ContactCommands::currentRow() const
{
    return workspace().shownContent().isListOf(FT_CONTACTS) ? workspace().listedItems().current : 0;
}

#include "zudu/commands/ContactCommands.h"

#include "ZuduComponents/records/CContact.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Launching.h"
#include "zudu/common/Loading.h"
#include "zudu/editors/Editors.h"
#include "zudu/frame/frmSameCompany.h"
#include "zudu/printing/envelope/frmEnvelope.h"
#include "zudu/telephony/frmFaxer.h"
#include "zudu/telephony/frmSelectNote.h"

ContactCommands::ContactCommands(Actions& actions, Workspace& workspace) : CommandGroup(actions, workspace)
{
    bind("mnuContactsSendEmail", &ContactCommands::sendEmail);
    bind("mnuContactsWebPage", &ContactCommands::openWebPage);
    bind("mnuContactsNewSameCompany", &ContactCommands::newFromSameCompany);
    bind("mnuContactsEnvelope", [this] { frmEnvelope(*currentContact(), mainWindow()).exec(); });
    bind("mnuContactsFindSameCo", &ContactCommands::findSameCompany);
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
    AddContactSameCompany(workspace(), *std::static_pointer_cast<CContact>(loadItem(FT_CONTACTS, current)));
}

void ContactCommands::findSameCompany()
{
    const std::optional<int> chosen = frmSameCompany(*currentContact(), mainWindow()).choose();
    if (!chosen)
        return;
    // One that has gone since the dialog listed it is passed over.
    if (const ItemPtr colleague = itemKind(FT_CONTACTS).get(*gobjSession, *chosen))
        workspace().GoToItem(FT_CONTACTS, colleague->FolderID(), colleague->ID(), false);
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

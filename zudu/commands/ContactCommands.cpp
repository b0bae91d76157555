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
    bind(ActionId("mnuContactsSendEmail"), &ContactCommands::sendEmail);
    bind(ActionId("mnuContactsWebPage"), &ContactCommands::openWebPage);
    bind(ActionId("mnuContactsNewSameCompany"), &ContactCommands::newFromSameCompany);
    bind(ActionId("mnuContactsEnvelope"),
         [this] { frmEnvelope(*current<CContact>(FT_CONTACTS), mainWindow()).exec(); });
    bind(ActionId("mnuContactsFindSameCo"), &ContactCommands::findSameCompany);
    bind(ActionId("mnuContactsForward"), &ContactCommands::forward);
    bind(ActionId("mnuContactsFax"), &ContactCommands::faxNote);
}

void ContactCommands::sendEmail()
{
    const auto contact = current<CContact>(FT_CONTACTS);
    if (!contact->WorkEmail().isEmpty())
        RunDefaultMailClient(contact->WorkEmail());
    else if (!contact->Email().isEmpty())
        CreateEmailMessage({.to = contact->Email()});
    else
        throw Failure("No email address was specified for this contact");
}

void ContactCommands::openWebPage()
{
    const auto contact = current<CContact>(FT_CONTACTS);
    const QString address = contact->WorkURL().isEmpty() ? contact->URL() : contact->WorkURL();
    if (address.isEmpty())
        throw Failure("No URL was specified for this contact");
    OpenWebPage(address);
}

void ContactCommands::newFromSameCompany()
{
    if (const int row = rowsOf(FT_CONTACTS).current)
        AddContactSameCompany(workspace(), *std::static_pointer_cast<CContact>(loadItem(FT_CONTACTS, row)));
}

void ContactCommands::findSameCompany()
{
    const std::optional<int> chosen = frmSameCompany(*current<CContact>(FT_CONTACTS), mainWindow()).choose();
    if (!chosen)
        return;
    // One that has gone since the dialog listed it is passed over.
    if (const ItemPtr colleague = itemKind(FT_CONTACTS).get(*gobjSession, *chosen))
        workspace().GoToItem(FT_CONTACTS, colleague->FolderID(), colleague->ID(), false);
}

void ContactCommands::forward()
{
    const int row = rowsOf(FT_CONTACTS).current;
    if (!row)
        return;
    const auto contact = std::static_pointer_cast<CContact>(loadItem(FT_CONTACTS, row));
    CreateEmailMessage({.subject = contact->FullName(), .body = contact->ToString()});
}

void ContactCommands::faxNote()
{
    if (const auto noteID = frmSelectNote(mainWindow()).choose())
        frmFaxer::faxNote(*noteID, mainWindow());
}

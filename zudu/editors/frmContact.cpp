#include "zudu/editors/frmContact.h"

#include "ZuduComponents/session/CSession.h"
#include "platform/base/Error.h"
#include "zudu/common/Launching.h"
#include "zudu/common/Settings.h"
#include "zudu/common/Widgets.h"
#include "zudu/common/Workspace.h"
#include "zudu/common/controls/DateBoxes.h"
#include "zudu/common/controls/TextBoxes.h"
#include "zudu/editors/Editors.h"
#include "zudu/editors/panels/CategoryBox.h"
#include "zudu/editors/panels/Form.h"
#include "zudu/editors/panels/Lookups.h"

#include <QAction>
#include <QTabWidget>

/// A control, and the text property that it edits.
struct frmContact::Field {
    QString name;
    QString caption;
    QString (CContact::*get)() const;
    void (CContact::*set)(const QString&);
};

struct frmContact::Address {
    Field street;
    Field city;
    Field state;
    Field country;
    Field postalCode;
    Field region;
};

frmContact::frmContact(Workspace& workspace, ItemPtr contact)
    : EditorOf(workspace,
               {FT_CONTACTS, {"CNT_FolderID", {"CNT_LastName", "CNT_FirstName", "CNT_MI", "CNT_Suffix"}}, 1006},
               std::move(contact)),
      mStates(lookupChoices(this, &CSession::LoadStateTags)),
      mCountries(lookupChoices(this, &CSession::LoadCountryTags))
{
    addPersonalPage();
    addCompanyPage();
    addMiscellaneousPage();
    followInCaption({mFirstName, mLastName, mMiddleName, mSuffix, mCompany});

    insertInFileMenu(
        addCommand("mnuFileNewSameComapny", "New From Sa&me Company", {}, [this] { newFromSameCompany(); }),
        frameCommands().fileNew);
    QAction* findCalls = addCommand("FindPhoneCalls", "Find Phone Calls", "edit-find", [this] { findPhoneCalls(); });
    insertInToolbar(findCalls);
}

void frmContact::showDates()
{
    tabs().setCurrentWidget(findChild<QWidget*>("fraMiscellaneous"));
}

template <typename Box, typename... Arguments>
Box* frmContact::addField(Form& form, const Field& field, Arguments&&... arguments)
{
    return form.add(field.caption, bind(named<Box>(field.name, arguments...), field.get, field.set));
}

void frmContact::addPersonalPage()
{
    auto* person = new Form;
    mFirstName = addField(*person, {"txtFirstName", "First Name", &CContact::FirstName, &CContact::SetFirstName});
    mLastName = addField(*person, {"txtLastName", "Last Name", &CContact::LastName, &CContact::SetLastName});
    mMiddleName = addField(*person, {"txtMI", "Middle Name", &CContact::MI, &CContact::SetMI});
    mSuffix = addField(*person, {"txtSuffix", "Suffix", &CContact::Suffix, &CContact::SetSuffix});
    addField(*person, {"txtDear", "Salutation", &CContact::Dear, &CContact::SetDear});
    addField(*person, {"txtPhone", "Phone", &CContact::Phone, &CContact::SetPhone});
    addField(*person, {"txtMobilePhone", "Mobile", &CContact::MobilePhone, &CContact::SetMobilePhone});
    addField(*person, {"txtEmail", "Email", &CContact::Email, &CContact::SetEmail});
    addWebAddress(*person, {"txtURL", "URL", &CContact::URL, &CContact::SetURL}, "cmdOpenURL0");

    Form* address = addressColumn({
        {"txtAddress", "Address", &CContact::Address, &CContact::SetAddress},
        {"txtCity", "City", &CContact::City, &CContact::SetCity},
        {"cmbState", "State/Province", &CContact::State, &CContact::SetState},
        {"cmbCountry", "Country", &CContact::Country, &CContact::SetCountry},
        {"txtPostalCode", "Zip/Postal Code", &CContact::PostalCode, &CContact::SetPostalCode},
        {"txtRegion", "Region", &CContact::Region, &CContact::SetRegion},
    });
    addPage("fraPersonal", "&Personal")->setLayout(columns(person, address));
}

void frmContact::addCompanyPage()
{
    auto* work = new Form;
    mCompany = addField(*work, {"txtCompany", "Company", &CContact::Company, &CContact::SetCompany});
    addField(*work, {"txtJobTitle", "Job Title", &CContact::JobTitle, &CContact::SetJobTitle});
    addField(*work, {"txtProfession", "Profession", &CContact::Profession, &CContact::SetProfession});
    addField(*work, {"txtWorkDepartment", "Department", &CContact::WorkDepartment, &CContact::SetWorkDepartment});
    addField(*work, {"txtWorkOffice", "Office", &CContact::WorkOffice, &CContact::SetWorkOffice});
    addField(*work, {"txtAssistant", "Assistant", &CContact::AssistantName, &CContact::SetAssistantName});

    auto* phone = bind(named<TextBox>("txtWorkPhone"), &CContact::WorkPhone, &CContact::SetWorkPhone);
    auto* extension = bind(named<TextBox>("txtWorkExtension"), &CContact::WorkExtension, &CContact::SetWorkExtension);
    extension->setAccessibleName("Extension");
    extension->setPlaceholderText("Ext.");
    extension->setMaximumWidth(fontMetrics().averageCharWidth() * 10);
    work->addCaptioned("Phone", phone, {extension});

    addField(*work, {"txtWorkFax", "Fax", &CContact::WorkFax, &CContact::SetWorkFax});
    addField(*work, {"txtWorkEmail", "Email", &CContact::WorkEmail, &CContact::SetWorkEmail});
    addWebAddress(*work, {"txtWorkURL", "URL", &CContact::WorkURL, &CContact::SetWorkURL}, "cmdOpenURL1");

    Form* address = addressColumn({
        {"txtWorkAddress", "Address", &CContact::WorkAddress, &CContact::SetWorkAddress},
        {"txtWorkCity", "City", &CContact::WorkCity, &CContact::SetWorkCity},
        {"cmbWorkState", "State/Province", &CContact::WorkState, &CContact::SetWorkState},
        {"cmbWorkCountry", "Country", &CContact::WorkCountry, &CContact::SetWorkCountry},
        {"txtWorkPostalCode", "Zip/Postal Code", &CContact::WorkPostalCode, &CContact::SetWorkPostalCode},
        {"txtWorkRegion", "Region", &CContact::WorkRegion, &CContact::SetWorkRegion},
    });
    addPage("fraWork", "&Company")->setLayout(columns(work, address));
}

void frmContact::addMiscellaneousPage()
{
    auto* details = new Form;
    details->add("Category", addCategoryBox());
    addField(*details, {"txtReferredBy", "Referred By", &CContact::ReferredBy, &CContact::SetReferredBy});
    addField(*details, {"txtCustom1", setting::CustomField1(), &CContact::CustomField1, &CContact::SetCustomField1});
    addField(*details, {"txtCustom2", setting::CustomField2(), &CContact::CustomField2, &CContact::SetCustomField2});
    details->add("Default Phone", addDefaultPhoneBox());
    bind(details->addOptionalDay("&Birth Date", "chkBirthDate", "dtpBirthDate"), &CContact::BirthDate,
         &CContact::SetBirthDate);
    bind(details->addOptionalDay("&Anniversary", "chkAnniversary", "dtpAnniversary"), &CContact::Anniversary,
         &CContact::SetAnniversary);
    bind(details->addOptionalDay("&Last Meeting Date", "chkLastMeetingDate", "dtpLastmeetingDate"),
         &CContact::LastmeetingDate, &CContact::SetLastmeetingDate);

    auto* notes = new Form;
    addField<MemoBox>(*notes, {"txtNotes", "Notes", &CContact::Notes, &CContact::SetNotes});
    notes->addLineBreakHint();
    addPage("fraMiscellaneous", "&Miscellaneous")->setLayout(columns(details, notes));
}

Form* frmContact::addressColumn(const Address& address)
{
    auto* form = new Form;
    addField<MemoBox>(*form, address.street, 3, 38);
    form->addLineBreakHint();
    addField(*form, address.city);
    addField<ChoiceBox>(*form, address.state, mStates);
    addField<ChoiceBox>(*form, address.country, mCountries);
    addField(*form, address.postalCode);
    addField(*form, address.region);
    return form;
}

void frmContact::addWebAddress(Form& form, const Field& field, const QString& buttonName)
{
    auto* box = bind(named<TextBox>(field.name), field.get, field.set);
    auto* go = named<QPushButton>(buttonName, "&Go");
    go->setAutoDefault(true);
    form.addCaptioned(field.caption, box, {go});
    connect(go, &QPushButton::clicked, this, [=, this] {
        if (const QString address = box->value().trimmed(); !address.isEmpty())
            run("cmdOpenURL_Click", [&] { OpenWebPage(address); });
    });
}

ChoiceBox* frmContact::addDefaultPhoneBox()
{
    const Choices phones = {
        {"Home", DP_HOME}, {"Mobile", DP_MOBILE}, {"Work", DP_WORK}, {"Work plus extension", DP_WORKPLUSEXT}};
    auto* box = named<ChoiceBox>("cmbDefaultPhone", phones);
    box->setEntriesOnly(true);
    const auto store = [=, this] {
        const std::optional<int> phone = box->selectedID();
        if (!phone)
            throw Error(errorNumber::invalidArgument, "Please choose the default phone from its list");
        record().SetDefaultPhoneNo(DEFAULTPHONE(*phone));
    };
    addSection([=, this] { box->selectID(record().DefaultPhoneNo()); }, store);
    return box;
}

void frmContact::newFromSameCompany()
{
    UpdateObjectFromControls();
    AddContactSameCompany(workspace(), record());
}

void frmContact::findPhoneCalls()
{
    workspace().findCallNotes(record().callNotesTitle());
}

QString frmContact::BuildContactCaption() const
{
    const QString middleName = mMiddleName->value();
    const QString suffix = mSuffix->value();
    if ((mFirstName->value() + mLastName->value() + middleName + suffix).isEmpty())
        return mCompany->value();
    return mFirstName->value() + ", " + mLastName->value() +
           (middleName.isEmpty() ? QString() : ' ' + middleName + '.') + (suffix.isEmpty() ? QString() : ' ' + suffix);
}

QString frmContact::loadedCaption() const
{
    const CContact& contact = record();
    if (contact.FullName().isEmpty())
        return contact.Company();
    return contact.FirstName() + (contact.LastName().isEmpty() ? "" : ", ") + contact.LastName() + ' ' + contact.MI() +
           (contact.MI().isEmpty() ? "" : ".");
}

QString frmContact::discardQuestion(Step step) const
{
    return step == Step::Previous ? "Al changes will be lost. Do you want to continue?"
                                  : ItemEditor::discardQuestion(step);
}

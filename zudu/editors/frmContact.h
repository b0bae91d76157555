#pragma once

#include "ZuduComponents/records/CContact.h"
#include "zudu/common/controls/ChoiceBox.h"
#include "zudu/editors/ItemEditor.h"

class Form;
class TextBox;

/// The contact editor.
class frmContact : public EditorOf<CContact> {
public:
    frmContact(Workspace& workspace, ItemPtr contact);

    /// Turns to the page with the birth date and the anniversary.
    void showDates();

private:
    struct Field;
    struct Address;

    void addPersonalPage();
    void addCompanyPage();
    void addMiscellaneousPage();

    template <typename Box = TextBox, typename... Arguments>
    Box* addField(Form& form, const Field& field, Arguments&&... arguments);
    Form* addressColumn(const Address& address);
    void addWebAddress(Form& form, const Field& field, const QString& buttonName);
    ChoiceBox* addDefaultPhoneBox();

    void newFromSameCompany();
    void findPhoneCalls();

    QString BuildContactCaption() const;
    QString typedCaption() const override { return BuildContactCaption(); }
    QString loadedCaption() const override;
    QString discardQuestion(Step step) const override;
    bool stopsSilentlyAtEnds() const override { return true; }

    Choices mStates;
    Choices mCountries;
    TextBox* mFirstName;
    TextBox* mLastName;
    TextBox* mMiddleName;
    TextBox* mSuffix;
    TextBox* mCompany;
};

#include "zudu/commands/CallCommands.h"

#include "ZuduComponents/records/CContact.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/SharedWindow.h"
#include "zudu/telephony/CallNote.h"
#include "zudu/telephony/frmDialStatus.h"
#include "zudu/telephony/frmDialer.h"

namespace {

enum Which { Default, Home, Mobile, Work, WorkAndExtension };

struct NumberToCall {
    QString number;
    /// Named in the message when there is none.
    QString kind;
};

NumberToCall numberOf(const CContact& contact, int which)
{
    if (which == Default) {
        switch (contact.DefaultPhoneNo()) {
        case DP_HOME:
            which = Home;
            break;
        case DP_MOBILE:
            which = Mobile;
            break;
        case DP_WORK:
            which = Work;
            break;
        case DP_WORKPLUSEXT:
            which = WorkAndExtension;
            break;
        default:
            return {{}, "home"};
        }
    }
    switch (which) {
    case Home:
        return {contact.Phone(), "home"};
    case Mobile:
        return {contact.MobilePhone(), "mobile"};
    case Work:
        return {contact.WorkPhone(), "work"};
    default:
        // Users may keep their own pause characters at the start of the extension.
        return {contact.WorkPhone() + contact.WorkExtension(), "work"};
    }
}

} // namespace

CallCommands::CallCommands(Actions& actions, Workspace& workspace) : CommandGroup(actions, workspace)
{
    const struct {
        ActionId entry;
        Which which;
    } calls[] = {
        {ActionId("mnuContactsDial0"), Default},          {ActionId("mnuContactsDial1"), Home},
        {ActionId("mnuContactsDial2"), Mobile},           {ActionId("mnuContactsDial3"), Work},
        {ActionId("mnuContactsDial4"), WorkAndExtension},
    };
    for (const auto& each : calls)
        bind(each.entry, [this, which = each.which] { call(which); });
    bind(ActionId("mnuToolsDialer"), [] { showSharedWindow<frmDialer>(); });
}

void CallCommands::call(int which)
{
    const auto contact = current<CContact>(FT_CONTACTS);
    const auto [number, kind] = numberOf(*contact, which);
    if (number.trimmed().isEmpty())
        throw Failure("The " + kind + " phone number was not specified");
    // The running call keeps its number, its contact and the line.
    if (frmDialStatus::anyOpen())
        throw Failure("Port is busy. Please retry.");

    openCallNote(workspace(), callNoteTitle(*contact, number), false);
    showSharedWindow<frmDialStatus>(number, contact->ID());
}

#include "zudu/editors/panels/Lookups.h"

#include "ZuduComponents/session/CSession.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Loading.h"

Choices choicesOf(const CTags& tags)
{
    Choices choices = {{}};
    for (const auto& tag : tags)
        choices.push_back({tag->Text, tag->ID});
    return choices;
}

Choices lookupChoices(QWidget* parent, bool (CSession::*load)(CTags&))
{
    if (CTags tags; (*gobjSession.*load)(tags))
        return choicesOf(tags);
    ShowErrorMessage(parent, sessionFailure().description());
    return {};
}

int chosenID(const ChoiceBox& box, const QString& what, int kept)
{
    if (const std::optional<int> id = box.selectedID())
        return *id;
    if (box.value().trimmed().isEmpty())
        return kept;
    throw Error(errorNumber::invalidArgument, QString("Please choose the %1 from its list").arg(what));
}

#pragma once

// The session's lookup lists as the entries of a ChoiceBox.

#include "ZuduComponents/session/Collections.h"
#include "zudu/common/controls/ChoiceBox.h"

class CSession;

/// An empty entry with ID 0, and then the tags.
Choices choicesOf(const CTags& tags);

/// After a failure, which it shows, there are no entries.
Choices lookupChoices(QWidget* parent, bool (CSession::*load)(CTags&));

/// The ID of the entry that a box of fixed entries shows, for a value that must be one of them; `kept` while it is
/// empty. A text that is no entry's is refused, with "Please choose the `what` from its list".
int chosenID(const ChoiceBox& box, const QString& what, int kept);

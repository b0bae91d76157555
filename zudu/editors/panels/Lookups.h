#pragma once

// The session's lookup lists as the entries of a ChoiceBox.

#include "ZuduComponents/session/Collections.h"
#include "zudu/common/controls/ChoiceBox.h"

class CSession;

/// An empty entry with ID 0, and then the tags.
Choices choicesOf(const CTags& tags);

/// After a failure, which it shows, there are no entries.
Choices lookupChoices(QWidget* parent, bool (CSession::*load)(CTags&));

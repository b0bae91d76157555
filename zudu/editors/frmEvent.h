#pragma once

#include "ZuduComponents/records/CEvent.h"
#include "zudu/editors/RecurringEditor.h"

class ChoiceBox;
class MemoBox;
class MomentBox;

/// The event editor. It leaves an event's kind and link as they are.
class frmEvent : public RecurringEditor<CEvent> {
public:
    frmEvent(Workspace& workspace, ItemPtr event);

private:
    void addEventPage();
    ChoiceBox* addContactBox();

    QString typedCaption() const override;
    void validate() const override;

    MemoBox* mText;
    MomentBox* mStart;
    MomentBox* mEnd;
};

#pragma once

#include "ZuduComponents/records/CAlarm.h"
#include "zudu/editors/RecurringEditor.h"

class MomentBox;
class TextBox;

/// The alarm editor.
class frmAlarm : public RecurringEditor<CAlarm> {
public:
    frmAlarm(Workspace& workspace, ItemPtr alarm);

private:
    void addAlarmPage();
    void addSoundPage();

    void storeSound();
    void chooseSound();
    void playSound();

    QString typedCaption() const override;
    void validate() const override;

    TextBox* mText;
    MomentBox* mStart;
    TextBox* mSound;
    /// The file picked with Select since the last load.
    QString mChosenSound;
};

#pragma once

#include "ZuduComponents/records/CNote.h"
#include "zudu/editors/ItemEditor.h"

class MemoBox;
class TextBox;

/// The note editor.
class frmNote : public EditorOf<CNote> {
public:
    frmNote(Workspace& workspace, ItemPtr note);

private:
    void readTextFromFile();

    QString typedCaption() const override;
    /// A new note that was never changed is dropped, which keeps empty call notes out.
    bool needsSaveOnClose() const override { return item().IsModified(); }

    TextBox* mTitle;
    MemoBox* mText;
};

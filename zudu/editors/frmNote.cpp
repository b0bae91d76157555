#include "zudu/editors/frmNote.h"

#include "zudu/common/Fonts.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Settings.h"
#include "zudu/common/Widgets.h"
#include "zudu/common/controls/TextBoxes.h"
#include "zudu/editors/panels/CategoryBox.h"
#include "zudu/editors/panels/Form.h"

#include <QAction>

frmNote::frmNote(Workspace& workspace, ItemPtr note)
    : EditorOf(workspace, {FT_Notes, {"NOT_FolderID", {}}, 1004}, std::move(note))
{
    auto* form = new Form(addPage("fraNote", {}));
    form->setContentsMargins({});
    mTitle = form->add("Title", bind(named<TextBox>("txtTitle"), &CNote::Title, &CNote::SetTitle));
    mText = form->add("Text", bind(named<MemoBox>("txtText", 14, 72), &CNote::Text, &CNote::SetText));
    mText->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    mText->setFont(screenFont(setting::NoteFont()));
    form->addLineBreakHint();
    form->add("Category", addCategoryBox());
    followInCaption({mTitle});

    frameCommands().saveAs->setText("Save &As");
    insertInFileMenu(addCommand("mnuFileOpen", "&Open", "document-open", [this] { readTextFromFile(); }),
                     frameCommands().saveAs);
}

void frmNote::readTextFromFile()
{
    const auto path = prompt::openFile(this, {.title = "Open", .filter = textFileFilter});
    if (!path)
        return;
    if (!record().ReadFromFile(*path))
        throw sessionFailure();
    mText->setValue(record().Text());
}

QString frmNote::typedCaption() const
{
    return mTitle->value().trimmed();
}

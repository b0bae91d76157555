#include "zudu/editors/frmFolder.h"

#include "ZuduComponents/session/CFolder.h"
#include "platform/base/Text.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Widgets.h"
#include "zudu/common/controls/ChoiceBox.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const std::pair<const char*, FolderType> itemTypes[] = {
    {"Alarms", FT_ALARMS}, {"Contacts", FT_CONTACTS}, {"Calendar", FT_EVENTS}, {"Notes", FT_Notes}, {"Tasks", FT_TASKS},
};

} // namespace

frmFolder::frmFolder(CFolder& folder, QWidget* parent)
    : RecordDialog("frmFolder", "Folder", folder, parent), mFolder(folder), mName(named<QLineEdit>("txtName")),
      mItemsType(named<ChoiceBox>("cmbItemsType")), mDescription(named<QPlainTextEdit>("txtDescription"))
{
    Choices types;
    for (const auto& [caption, type] : itemTypes)
        types.push_back({caption, int(type)});
    // A text of one's own can be typed, and is then refused: only the listed types make a folder.
    mItemsType->setChoices(std::move(types));
    mItemsType->setEntriesOnly(true);
    mDescription->setTabChangesFocus(true);
    mDescription->setFixedHeight(fontMetrics().lineSpacing() * 6);

    form()->addRow("Folder Name:", mName);
    form()->addRow("Items Type:", mItemsType);
    form()->addRow("Description:", mDescription);
    addButtons();
    LoadObjectInControls();
}

void frmFolder::LoadObjectInControls()
{
    mName->setText(mFolder.Name());
    mName->setEnabled(!mFolder.Protected());
    mItemsType->selectID(int(mFolder.ItemsType()));
    mItemsType->setEnabled(mFolder.IsNew() && !mFolder.Protected());
    mDescription->setPlainText(mFolder.Description());
}

void frmFolder::UpdateObjectFromControls()
{
    if (mName->text().trimmed().isEmpty())
        throw Failure("[LoadObjectInControls] Folder name cannot be empty");
    const std::optional<int> chosen =
        mItemsType->findText(mItemsType->currentText()) >= 0 ? mItemsType->selectedID() : std::nullopt;
    if (!chosen)
        throw Failure("[LoadObjectInControls] Please select folder type first");

    mFolder.SetName(mName->text());
    mFolder.SetItemsType(FolderType(*chosen));
    if (mDescription->document()->isModified())
        mFolder.SetDescription(withLineEnds(mDescription->toPlainText(), "\r\n"));
}

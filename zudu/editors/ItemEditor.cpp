#include "zudu/editors/ItemEditor.h"

#include "ZuduComponents/session/CSession.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Loading.h"
#include "zudu/common/OpenWindows.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Settings.h"
#include "zudu/common/Ticker.h"
#include "zudu/common/Workspace.h"
#include "zudu/common/controls/ControlValues.h"
#include "zudu/common/controls/TypedDateTimeEdit.h"
#include "zudu/editors/ChangeQuestion.h"
#include "zudu/editors/panels/CategoryBox.h"
#include "zudu/printing/ItemPrintout.h"
#include "zudu/printing/frmPrinterSetup.h"

#include <QCloseEvent>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolBar>

namespace {

/// The exception being handled, in the words of the two procedures that move the item's values.
Failure transferFailure(const QString& procedure)
{
    try {
        throw;
    } catch (const Failure& failure) {
        return failure;
    } catch (...) {
        const Error error = Error::current();
        return Failure(
            QString("[%1] Error: %2-%3").arg(procedure, QString::number(error.number()), error.description()));
    }
}

bool askYesNo(QWidget* parent, const QString& question)
{
    return prompt::show(parent, {.text = question, .buttons = QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes;
}

} // namespace

ItemEditor::ItemEditor(Workspace& workspace, Traits traits, ItemPtr item)
    : mWorkspace(workspace), mTraits(std::move(traits)), mKind(itemKind(mTraits.type)), mItem(std::move(item)),
      mTabs(new QTabWidget), mToolbar(new QToolBar),
      mWatch(new Ticker(
          QString("tmr") + mKind.singular, std::chrono::seconds(1), [this] { watchTick(); }, this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    buildFrame();
    buildMenus();
    buildToolbar();
}

void ItemEditor::open()
{
    showItem(mItem);
    mWatch->start();
    bringForward(*this);
}

void ItemEditor::addSection(std::function<void()> load, std::function<void()> store, std::function<void()> saved)
{
    mSections.push_back({std::move(load), std::move(store), std::move(saved)});
}

CategoryBox* ItemEditor::addCategoryBox()
{
    auto* box = new CategoryBox;
    addSection([=, this] { box->load(item()); }, [=, this] { box->store(item()); }, [=, this] { box->saved(item()); });
    return box;
}

bool ItemEditor::run(const QString& procedure, const std::function<void()>& command)
{
    const QScopedValueRollback busy(mBusy, true);
    return guarded(this, procedure, [&] {
        try {
            command();
        } catch (const Failure&) {
            throw;
        } catch (const Error& error) {
            throw Failure(error.compactText(procedure));
        }
    });
}

void ItemEditor::LoadObjectInControls()
{
    // Every section gets its turn, or a control could keep the previous item's value and store it in this one.
    std::optional<Failure> failure;
    const QScopedValueRollback loading(mLoading, true);
    for (const Section& section : mSections) {
        try {
            section.load();
        } catch (...) {
            failure = failure.value_or(transferFailure("LoadObjectInControls"));
        }
    }
    mCleanValues = controlValues(*centralWidget());
    if (failure)
        throw Failure(*failure);
}

void ItemEditor::UpdateObjectFromControls()
{
    throwOnRefusedBox(*centralWidget());
    try {
        validate();
        for (const Section& section : mSections)
            section.store();
    } catch (...) {
        throw transferFailure("UpdateObjectFromControls");
    }
}

void ItemEditor::showItem(ItemPtr item)
{
    mItem = std::move(item);
    mStoredFolderID = mItem->IsNew() ? 0 : mItem->FolderID();
    setWindowTag(*this, mKind.tag(mItem->ID()));
    run("LoadObjectInControls", [this] { LoadObjectInControls(); });
    setCaption(loadedCaption());
}

void ItemEditor::propose(const std::function<void()>& fill)
{
    const QVariantList before = controlValues(*centralWidget());
    fill();
    const QVariantList after = controlValues(*centralWidget());
    if (after.size() != before.size() || after.size() != mCleanValues.size())
        return;
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (after[i] != before[i] && before[i] == mCleanValues[i])
            mCleanValues[i] = after[i];
    }
}

void ItemEditor::setCaption(const QString& caption)
{
    // Qt takes "[*]" for the place of its modified mark, unless it is doubled.
    setWindowTitle(caption.isEmpty() ? mKind.singular : caption.left(200).replace("[*]", "[*][*]"));
}

bool ItemEditor::saveItem()
{
    if (!mItem->Save()) {
        if (!failedAsChangedMeanwhile(*gobjSession))
            throw sessionFailure();
        if (choosesStoredVersion(this, windowTitle())) {
            showItem(loadItem(mKind.type, mItem->ID()));
            return false;
        }
        if (!mItem->Save(IfChanged::Overwrite))
            throw sessionFailure();
    }
    takeControlsAsStored();
    itemSaved();
    const int before = std::exchange(mStoredFolderID, mItem->FolderID());
    const ItemRecord::Stamped& stamped = mItem->lastStamped();
    mWorkspace.showItemChange({mKind.type, mItem->ID(), before, mStoredFolderID, stamped.stamp,
                               QList<std::pair<int, Date>>(stamped.before.begin(), stamped.before.end())});
    return true;
}

void ItemEditor::takeControlsAsStored()
{
    mCleanValues = controlValues(*centralWidget());
    for (const Section& section : mSections)
        if (section.saved)
            section.saved();
}

void ItemEditor::save()
{
    UpdateObjectFromControls();
    if (isUnsaved())
        saveItem();
    else
        // The controls differ from the stored item in nothing that is kept, so nothing of theirs can be lost.
        takeControlsAsStored();
}

void ItemEditor::saveAs()
{
    UpdateObjectFromControls();
    if (isUnsaved()) {
        if (!askYesNo(this, "The record has been modified. Do you want to save it?") || !saveItem())
            return;
    }
    const auto path = prompt::saveFile(this, {.title = "Save As", .filter = textFileFilter, .defaultSuffix = "txt"});
    if (path && !mItem->Save2File(*path))
        throw sessionFailure();
}

void ItemEditor::print(PrintOutput output)
{
    UpdateObjectFromControls();
    if (output == PrintOutput::Printer && !ShowPrinterDialog(this))
        return;
    // Fields that cannot be read print nothing, rather than an empty item.
    const std::optional<FieldRows> rows = mItem->GetFieldsArray(FN_SERIALIZE);
    if (!rows)
        throw sessionFailure();
    PrintItemDetails(this, mKind.plural, *rows, output);
}

QString ItemEditor::discardQuestion(Step) const
{
    return "All changes will be lost. Do you want to continue?";
}

bool ItemEditor::mayDiscardChanges(const QString& question)
{
    return (!isUnsaved() && controlValues(*centralWidget()) == mCleanValues) || askYesNo(this, question);
}

void ItemEditor::navigate(Step step)
{
    if (!mayDiscardChanges(discardQuestion(step)))
        return;
    if (ItemPtr target = stepFrom(mKind, *mItem, mTraits.order, step))
        showItem(std::move(target));
    else if (!stopsSilentlyAtEnds() || !stepFrom(mKind, *mItem, mTraits.order, Step::First))
        throw Error(mTraits.navigationCode, "Cannot load this " + QString(mKind.singular).toLower());
}

void ItemEditor::refresh()
{
    if (!mayDiscardChanges(ItemEditor::discardQuestion({})))
        return;
    if (!mItem->Refresh())
        throw sessionFailure();
    showItem(mItem);
}

void ItemEditor::closeWith(CloseMode mode)
{
    mCloseMode = mode;
    close();
}

bool ItemEditor::mayClose()
{
    UpdateObjectFromControls();
    if (!needsSaveOnClose())
        return true;
    if (mCloseMode == CloseMode::Ask) {
        bringForward(*this);
        if (const auto answer = prompt::ask(this, "Do you want to save it?"); answer != QMessageBox::Yes)
            return answer == QMessageBox::No;
    }
    return saveOnClose();
}

void ItemEditor::closeEvent(QCloseEvent* event)
{
    bool closing = mCloseMode == CloseMode::Discard;
    if (!closing) {
        run("Form_Unload", [&] {
            closing = mayClose();
            if (closing)
                finishClose();
        });
    }
    if (closing)
        mWatch->stop();
    event->setAccepted(closing);
}

void ItemEditor::watchTick()
{
    const int interval = setting::RefreshInterval();
    if (interval < 1 || mBusy)
        return;
    mTicks = (mTicks + 1) % interval;
    if (mTicks == 0)
        offerReload();
}

void ItemEditor::offerReload()
{
    ItemPtr fresh = mKind.get(*gobjSession, mItem->ID());
    if (!fresh || fresh->DateLastUpdate() <= mItem->DateLastUpdate())
        return;

    if (!setting::Ask4DataReload() || choosesStoredVersion(this, windowTitle()))
        showItem(std::move(fresh));
    else
        mWatch->stop();
}

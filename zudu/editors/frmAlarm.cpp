#include "zudu/editors/frmAlarm.h"

#include "zudu/common/Icons.h"
#include "zudu/common/Launching.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Widgets.h"
#include "zudu/common/controls/DateBoxes.h"
#include "zudu/common/controls/TextBoxes.h"
#include "zudu/editors/panels/CategoryBox.h"
#include "zudu/editors/panels/Form.h"
#include "zudu/editors/panels/ReminderBox.h"

#include <QFileInfo>

frmAlarm::frmAlarm(Workspace& workspace, ItemPtr alarm)
    : RecurringEditor(workspace, {FT_ALARMS, {"ALA_FolderID", {"ALA_Text"}}, 1001}, std::move(alarm))
{
    addAlarmPage();
    addRecurrencePage(mStart);
    addNotificationPage("The notification is sent on starting date minus the reminder time.",
                        NotificationPanel::Owner::Alarm);
    addSoundPage();
    followInCaption({mText});
}

void frmAlarm::addAlarmPage()
{
    auto* form = new Form(addPage("fraAlarm", "&Alarm"));
    mText = form->add("Text", bind(named<TextBox>("txtText"), &CAlarm::Text, &CAlarm::SetText));
    mStart = form->add("Date", bind(new MomentBox("dtpStartDate", "Date"), &CAlarm::StartDate, &CAlarm::SetStartDate));
    bind(new ReminderBox(*form, "&Remind Me ", "Before Alarm"), &CAlarm::Reminder, &CAlarm::SetReminder);
    form->add("Category", addCategoryBox());
}

void frmAlarm::addSoundPage()
{
    mSound = named<TextBox>("txtSound");
    auto* select = named<QPushButton>("cmdBrowse", themeIcon("document-open"), "&Select...");
    auto* play = named<QPushButton>("cmdPlay", themeIcon("media-playback-start"), "&Play");
    select->setAutoDefault(true);
    play->setAutoDefault(true);
    connect(select, &QPushButton::clicked, this, [this] { run("cmdSBrowse_Click", [this] { chooseSound(); }); });
    connect(play, &QPushButton::clicked, this, [this] { run("cmdPlay_click", [this] { playSound(); }); });

    auto* form = new Form(addPage("fraSound", "&Sound"));
    form->addCaptioned("Sound", mSound, {select, play});

    const auto load = [this] {
        mSound->setValue(record().Attachement().Name());
        mChosenSound.clear();
    };
    addSection(load, [this] { storeSound(); });
}

void frmAlarm::storeSound()
{
    CAttachement& sound = record().Attachement();
    const bool emptied = mSound->value().isEmpty() && !sound.Name().isEmpty();
    if (!emptied && (mChosenSound.isEmpty() || mSound->value().isEmpty()))
        return;

    const QString path = emptied ? QString() : mChosenSound;
    const QFileInfo file(path);
    sound.SetName(file.fileName());
    sound.SetDescription(file.fileName());
    sound.SetDocType(file.suffix());
    sound.SetFileName(path);
}

void frmAlarm::chooseSound()
{
    if (const auto path = prompt::openFile(this, {.filter = "WAV Files (*.wav);;All files (*)"})) {
        mChosenSound = *path;
        mSound->setValue(QFileInfo(*path).fileName());
    }
}

void frmAlarm::playSound()
{
    CAttachement& sound = record().Attachement();
    QString path = mChosenSound.isEmpty() ? sound.FileName() : mChosenSound;
    // The path may be another user's, or lead to a file since deleted; then the copy in the database is played. Making
    // that copy is no change to the alarm.
    if (!QFileInfo(path).isFile()) {
        if (!sound.Cached() && !sound.Cache2File())
            throw sessionFailure();
        sound.SetCached(true);
        path = sound.CacheFileName();
    }
    if (path.isEmpty())
        throw Failure(Error(1003, "Cannot find default application").compactText("cmdPlay_click"));
    playAttachedFile(path, "cmdPlay_click");
}

QString frmAlarm::typedCaption() const
{
    return mText->value().trimmed().isEmpty() ? QString() : mText->value();
}

void frmAlarm::validate() const
{
    if (mText->value().trimmed().isEmpty())
        throw Failure("[LoadObjectInControls] Alarm text cannot be empty");
}

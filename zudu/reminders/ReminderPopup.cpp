#include "zudu/reminders/ReminderPopup.h"

#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CEvent.h"
#include "platform/base/DateFormat.h"
#include "platform/desktop/Sound.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Fonts.h"
#include "zudu/common/Launching.h"
#include "zudu/common/Ticker.h"
#include "zudu/common/Widgets.h"
#include "zudu/reminders/SnoozeTime.h"

#include <QComboBox>
#include <QGridLayout>

namespace {

constexpr int millisecondsPerMinute = 60000;

bool isAlarm(ReminderKind kind)
{
    return kind == ReminderKind::Alarm;
}

} // namespace

ReminderPopup::ReminderPopup(ReminderKind kind, std::shared_ptr<ReminderItem> item, Date occurrence)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::CustomizeWindowHint),
      mKind(kind), mItem(std::move(item)), mReminder(named<QComboBox>("cmbReminder")),
      mCountdown(new Ticker(
          "tmReminder", countdownStep, [this] { countDown(); }, this))
{
    setObjectName(isAlarm(kind) ? "frmAlarmPopup" : "frmEventPopup");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Reminder - " + formatDate(occurrence));
    ApplyInterfaceFont();
    createControls();
}

void ReminderPopup::createControls()
{
    auto* heading = plainLabel("lblInfo0", isAlarm(mKind) ? "Alarm" : "Event");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* text = plainLabel(isAlarm(mKind) ? "lblAlarmText" : "lblEventText", mItem->Text());
    QFont large = text->font();
    large.setPointSizeF(large.pointSizeF() * 1.25);
    text->setFont(large);
    text->setWordWrap(true);
    text->setMinimumWidth(4215 / 15);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);

    mReminder->setEditable(true);
    mReminder->setInsertPolicy(QComboBox::NoInsert);
    for (const auto& [caption, minutes] : snoozeChoices)
        mReminder->addItem(caption, minutes);
    mReminder->setCurrentIndex(0);
    auto* prompt = new QLabel("Click Snooze To Be Reminded Again In:");
    prompt->setObjectName("lblInfo1");
    prompt->setBuddy(mReminder);

    auto* snooze = named<QPushButton>("cmdSnooze", "&Snooze");
    auto* dismiss = named<QPushButton>("cmdDismiss", "&Dismiss");
    snooze->setDefault(true);
    connect(snooze, &QPushButton::clicked, this, &ReminderPopup::Snooze);
    connect(dismiss, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QGridLayout(this);
    layout->addWidget(heading, 0, 0, Qt::AlignLeft | Qt::AlignBaseline);
    layout->addWidget(text, 0, 1, 1, 2, Qt::AlignBaseline);
    layout->setRowMinimumHeight(1, layout->verticalSpacing());
    layout->addWidget(prompt, 2, 0, 1, 2);
    layout->addWidget(mReminder, 2, 2);
    layout->addLayout(row({nullptr, snooze, dismiss}), 3, 0, 1, 3);
    layout->setColumnStretch(1, 1);
    layout->setHorizontalSpacing(layout->horizontalSpacing() * 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (isAlarm(mKind)) {
        setTabOrder(snooze, dismiss);
        setTabOrder(dismiss, mReminder);
    } else {
        setTabOrder(mReminder, snooze);
        setTabOrder(snooze, dismiss);
    }
}

void ReminderPopup::showReminder()
{
    // Another modal window would keep this one from being answered until it closes.
    const QWidget* modal = QApplication::activeModalWidget();
    setWindowModality(modal && modal != this ? Qt::ApplicationModal : Qt::NonModal);
    show();
    raise();
    activateWindow();
}

void ReminderPopup::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (std::exchange(mFirstActivation, false))
        Sound();
}

void ReminderPopup::Snooze()
{
    guarded(this, "cmdSnooze_Click", [this] {
        const QString text = mReminder->currentText();
        if (text.isEmpty()) {
            close();
            return;
        }
        int minutes = 0;
        try {
            minutes = snoozeMinutes(text);
        } catch (const Error& error) {
            throw Failure(QString("[cmdSnooze_Click] Error: %1-%2").arg(error.number()).arg(error.description()));
        }
        mSnoozeTime = qint64(minutes) * millisecondsPerMinute;
        mCountdown->start();
        hide();
    });
}

void ReminderPopup::countDown()
{
    mSnoozeTime -= countdownStep.count();
    if (mSnoozeTime >= 1)
        return;
    mCountdown->stop();
    showReminder();
    Sound();
}

void ReminderPopup::Sound()
{
    guarded(this, "Sound", [this] {
        auto* alarm = isAlarm(mKind) ? static_cast<CAlarm*>(mItem.get()) : nullptr;
        if (!alarm || alarm->AttachementID() < 1) {
            playDefaultSound();
            return;
        }
        // A copy that cannot be written plays nothing; the window is shown all the same.
        CAttachement& attachement = alarm->Attachement();
        if (!attachement.Cached() && attachement.Cache2File())
            attachement.SetCached(true);
        if (const QString path = attachement.CacheFileName(); !path.isEmpty())
            playAttachedFile(path, "PlaySound");
    });
}

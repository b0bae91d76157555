#include "zudu/reminders/ReminderPopup.h"

#include "ZuduComponents/records/CAlarm.h"
#include "ZuduComponents/records/CEvent.h"
#include "platform/base/DateFormat.h"
#include "platform/desktop/Sound.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Fonts.h"
#include "zudu/common/Launching.h"
#include "zudu/common/NewWindows.h"
#include "zudu/common/Ticker.h"
#include "zudu/common/Widgets.h"
#include "zudu/reminders/SnoozeTime.h"

#include <QComboBox>
#include <QGridLayout>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <map>

namespace {

constexpr int millisecondsPerMinute = 60000;

bool isAlarm(ReminderKind kind)
{
    return kind == ReminderKind::Alarm;
}

/// Whether `widget` is `owner` or one of its children, in its own window or in another.
bool isOwnedBy(const QWidget* widget, const QWidget& owner)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget == &owner)
            return true;
    }
    return false;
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
    setAttribute(Qt::WA_ShowWithoutActivating);
    standAside(*this);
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
    mText = text;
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
    if (isVisible())
        return;
    // Under a modal window it could not be answered, and showing it would close an open menu.
    for (QWidget* inTheWay : {QApplication::activeModalWidget(), QApplication::activePopupWidget()}) {
        if (inTheWay && inTheWay != this) {
            waitFor(*inTheWay);
            return;
        }
    }
    if (!placeAmongOthers()) {
        // The column is full: it comes once one above has been answered.
        if (!waiting().contains(this))
            waiting().append(this);
        return;
    }
    waiting().removeAll(this);
    show();
    // Where the frame's widths have become known by now, once more with them.
    placeAmongOthers();
    raise();
}

void ReminderPopup::waitFor(QWidget& inTheWay)
{
    QWindow* window = inTheWay.windowHandle();
    if (!window || window == mAwaited)
        return;
    if (mAwaited)
        mAwaited->disconnect(this);
    mAwaited = window;
    const auto closed = [this, window] {
        if (mAwaited == window)
            mAwaited->disconnect(this);
        mAwaited = nullptr;
        // Once its closing has run its course, another modal window or menu may be open beneath it.
        QTimer::singleShot(0, this, &ReminderPopup::showReminder);
    };
    connect(window, &QWindow::visibleChanged, this, [closed](bool visible) {
        if (!visible)
            closed();
    });
    connect(window, &QObject::destroyed, this, closed);
}

bool ReminderPopup::event(QEvent* event)
{
    if (mFrameAwaited && (event->type() == QEvent::Move || event->type() == QEvent::Paint) && frameIsKnown(*this)) {
        // The desktop has drawn the frame, which may not stand where it was to go when the title bar turned out higher
        // than guessed.
        mFrameAwaited = false;
        if (frameGeometry().topLeft() != mCorner)
            QTimer::singleShot(0, this, [this] {
                if (!mFrameAwaited && frameGeometry().topLeft() != mCorner)
                    move(mCorner);
            });
    }
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)
        keepAbove(event->type() == QEvent::WindowUnblocked);
    return QDialog::event(event);
}

void ReminderPopup::keepAbove(bool above)
{
    QWindow* window = windowHandle();
    if (!window)
        return;
    // Its own message boxes are answered with it in sight.
    if (!above && isOwnedBy(QApplication::activeModalWidget(), *this))
        return;
    // Above a modal window it would hide that window's buttons, and it could not be answered itself. Only the
    // platform window drops the flag: changed on the widget, the flag would make it a new window.
    window->setFlag(Qt::WindowStaysOnTopHint, above);
    // Put on top or let down one by one, they could come to lie in another order and hide each other's title bar and
    // text.
    static bool raisePending = false;
    if (!std::exchange(raisePending, true)) {
        QTimer::singleShot(0, qApp, [] {
            raisePending = false;
            raiseInOrder();
            // Beneath the modal window, which they must leave in sight.
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->raise();
        });
    }
}

void ReminderPopup::raiseInOrder()
{
    for (ReminderPopup* popup : shownInOrder())
        popup->raise();
}

QList<QPointer<ReminderPopup>>& ReminderPopup::waiting()
{
    static QList<QPointer<ReminderPopup>> popups = [] {
        // Those that never had their turn were never shown, so closing the program's windows passes them over.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { qDeleteAll(QList(waiting())); });
        return QList<QPointer<ReminderPopup>>();
    }();
    popups.removeAll(nullptr);
    return popups;
}

QList<ReminderPopup*> ReminderPopup::shownInOrder(const ReminderPopup* except)
{
    std::map<int, ReminderPopup*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* popup = dynamic_cast<ReminderPopup*>(window); popup && popup != except && popup->isVisible())
            shown[popup->mPlace] = popup;
    }
    QList<ReminderPopup*> popups;
    for (const auto& [place, popup] : shown)
        popups.append(popup);
    return popups;
}

ReminderPopup::Column ReminderPopup::column() const
{
    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    const QMargins margins = frameIsKnown(*this)
                                 ? QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                            outer.right() - inner.right(), outer.bottom() - inner.bottom())
                                 : windowFrameMargins();
    const QWidget* active = QApplication::activeWindow();
    const QScreen* screen = active ? active->screen() : QGuiApplication::primaryScreen();
    const int step = std::max(margins.top(), style()->pixelMetric(QStyle::PM_TitleBarHeight)) + 4;
    return {.area = screen->availableGeometry(), .margins = margins, .margin = step / 2, .top = 2 * step};
}

int ReminderPopup::heightInSight() const
{
    // Its title bar and its text; the one below may cover the choice of time and the buttons. Until the desktop has
    // drawn its frame, the frames of the program's other windows tell how high the title bar is.
    const int textBottom = mText->mapTo(this, QPoint(0, mText->height())).y() + column().margins.top();
    return textBottom + static_cast<const QGridLayout*>(layout())->verticalSpacing();
}

bool ReminderPopup::placeAmongOthers()
{
    const QList<ReminderPopup*> above = shownInOrder(this);
    // At the size it will be shown at, so that its right edge lies on the column's.
    ensurePolished();
    layout()->activate();
    adjustSize();
    const Column at = column();
    int top = at.area.top() + at.top;
    for (const ReminderPopup* popup : above)
        top = std::max(top, popup->corner().y() + popup->heightInSight());
    QRect frame({}, size().grownBy(at.margins));
    frame.moveTopRight(QPoint(at.area.right() - at.margin, top));
    if (!above.isEmpty() && frame.bottom() > at.area.bottom())
        return false;
    mPlace = above.isEmpty() ? 0 : above.last()->mPlace + 1;
    frame.moveLeft(std::max(frame.left(), at.area.left()));
    moveFrameTo(frame.topLeft(), at.margins);
    return true;
}

QPoint ReminderPopup::corner() const
{
    return mFrameAwaited ? mCorner : frameGeometry().topLeft();
}

void ReminderPopup::moveFrameTo(QPoint corner, const QMargins& margins)
{
    mCorner = corner;
    mFrameAwaited = !frameIsKnown(*this);
    // A window that is not shown yet is moved by its frame once the desktop draws it; one that is shown without a
    // frame so far is moved by its inside, as far as the frames of the other windows tell how wide the frame will be.
    if (mFrameAwaited && testAttribute(Qt::WA_WState_Created))
        move(corner + QPoint(margins.left(), margins.top()));
    else
        move(corner);
}

void ReminderPopup::closeRanks()
{
    const QList<ReminderPopup*> shown = shownInOrder();
    if (!shown.isEmpty()) {
        const Column at = shown.front()->column();
        int top = at.area.top() + at.top;
        for (ReminderPopup* popup : shown) {
            if (popup->corner().y() > top)
                popup->moveFrameTo(QPoint(popup->corner().x(), top), popup->column().margins);
            top = std::max(top, popup->corner().y()) + popup->heightInSight();
        }
    }
    // Those that wait come in the order in which they fell due, as long as there is room.
    for (const QPointer<ReminderPopup>& popup : QList(waiting())) {
        if (!popup)
            continue;
        popup->showReminder();
        if (!popup->isVisible())
            break;
    }
}

void ReminderPopup::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // Once it has gone, those below it move up into its room.
    static bool pending = false;
    if (!std::exchange(pending, true)) {
        QTimer::singleShot(0, qApp, [] {
            pending = false;
            closeRanks();
        });
    }
}

void ReminderPopup::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (std::exchange(mSoundDue, false))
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
    mSoundDue = true;
    showReminder();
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

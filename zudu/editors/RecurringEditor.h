#pragma once

#include "zudu/editors/ItemEditor.h"
#include "zudu/editors/panels/NotificationPanel.h"
#include "zudu/editors/panels/RecurrencePanel.h"

/// The editor of an event, alarm or task: one with a recurrence page and a notification page.
template <typename Item>
class RecurringEditor : public EditorOf<Item> {
protected:
    using EditorOf<Item>::EditorOf;

    /// `start` is the control that holds the item's start.
    template <typename StartBox>
    void addRecurrencePage(const StartBox* start, const RecurrencePanel::Captions& captions = {})
    {
        auto* panel = new RecurrencePanel(captions, [start] { return start->value(); });
        this->addPage("fraRecurrence", "&Recurrence", panel);
        this->addSection([=, this] { panel->load(this->record().Recurrence()); },
                         [=, this] { panel->store(this->record().Recurrence()); },
                         [=, this] { panel->saved(this->record().Recurrence()); });
    }

    NotificationPanel* addNotificationPage(const QString& note, NotificationPanel::Owner owner)
    {
        auto* panel = new NotificationPanel(note, owner);
        this->addPage("fraNotification", "&Notification", panel);
        this->addSection([=, this] { panel->load(this->record().Notification()); },
                         [=, this] { panel->store(this->record().Notification()); },
                         [=, this] { panel->saved(this->record().Notification()); });
        return panel;
    }
};

#pragma once

#include "platform/base/Date.h"
#include "platform/outlook/OutlookProperties.h"

#include <QString>

#include <memory>
#include <optional>

struct ContentBlock;
struct OutlookFile;

/// A contact, appointment, note or task of an OutlookFolder, which also saves it. Copies stand for the same item.
///
/// Setting a property leaves the rest of the item as its file had it, and a value that the item cannot hold is passed
/// over. A missing text is empty and a missing date is the zero date. Times are local, and texts have CR LF line ends.
class OutlookItem {
public:
    QString get(OutlookText property) const;
    void set(OutlookText property, const QString& text);

    Date get(OutlookDate property) const;
    /// The zero date is passed over, and so is an appointment's end before its start.
    void set(OutlookDate property, Date date);

    /// The minutes before an appointment's start; nothing when no reminder is set.
    std::optional<int> reminder() const;
    void setReminder(std::optional<int> minutes);

    int percentComplete() const;
    /// Takes 0 to 100.
    void setPercentComplete(int percent);

    OutlookImportance importance() const;
    void setImportance(OutlookImportance importance);

    OutlookTaskStatus status() const;
    void setStatus(OutlookTaskStatus status);

private:
    friend class OutlookFolder;
    OutlookItem(std::shared_ptr<OutlookFile> file, ContentBlock& block) : mFile(std::move(file)), mBlock(&block) {}

    Date time(const char* lineName) const;
    Date end(const char* lineName) const;
    void setAppointmentTimes(Date start, Date end);
    void setTaskDates(Date start, Date due);
    void markChanged();
    /// Completes a changed item and stamps it with the present time.
    void prepareForSaving();

    std::shared_ptr<OutlookFile> mFile;
    ContentBlock* mBlock;
};

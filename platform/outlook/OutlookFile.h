#pragma once

#include "platform/outlook/CalendarTimes.h"
#include "platform/outlook/ContentBlock.h"

#include <set>

/// One .vcf or .ics file in memory, shared by the items in it.
struct OutlookFile {
    OutlookFile(QString path, ContentBlock content) : path(std::move(path)), content(std::move(content)) {}

    QString path;
    ContentBlock content;
    CalendarTimes times{content};
    bool isOnDisk = true;
    /// The items that were changed since they were last saved.
    std::set<const ContentBlock*> changedItems;
};

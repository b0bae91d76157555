#pragma once

// How the priorities and statuses of tasks correspond to Outlook's.

#include "platform/outlook/OutlookProperties.h"

#include <utility>

constexpr std::pair<const char*, OutlookImportance> outlookPriorities[] = {
    {"Low", OutlookImportance::Low},
    {"Normal", OutlookImportance::Normal},
    {"High", OutlookImportance::High},
};

constexpr std::pair<int, OutlookTaskStatus> outlookStatusIDs[] = {
    {1, OutlookTaskStatus::NotStarted}, {2, OutlookTaskStatus::InProgress}, {3, OutlookTaskStatus::Complete},
    {4, OutlookTaskStatus::Deferred},   {5, OutlookTaskStatus::Waiting},
};

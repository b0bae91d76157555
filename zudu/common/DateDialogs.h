#pragma once

// Asking for a day or a range of days. Cancel gives nothing.

#include "platform/base/Date.h"

#include <optional>

class QWidget;

struct DateInterval {
    Date start;
    Date end;
};

/// Shows frmSelectDate, which starts on today.
std::optional<Date> selectDate(QWidget* parent);

/// Shows frmSelectInterval. The end may come back before the start.
std::optional<DateInterval> selectInterval(QWidget* parent, DateInterval preset);

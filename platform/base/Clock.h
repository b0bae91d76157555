#pragma once

#include "platform/base/Date.h"

/// The one source of the present time, which tests can set.
class Clock {
public:
    /// Local time, to the whole second.
    static Date now();
    static Date today() { return now().startOfDay(); }

    /// Stops the clock at `time`.
    static void set(Date time);
    /// Goes back to the system's time.
    static void reset();
};

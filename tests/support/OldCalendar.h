#pragma once

#include "platform/jet/JetTable.h"

/// The table of appointments in the previous version's calendar file, holding `rows`: Date, BeginTime, EndTime,
/// Picture, TagVariant, Notes, StyleSet, Desc.
inline JetTable oldAppointments(std::vector<JetRow> rows)
{
    using enum JetType;
    return {"Appointments",
            {{"Date", DateTime},
             {"BeginTime", DateTime},
             {"EndTime", DateTime},
             {"Picture", Long},
             {"TagVariant", Text, 20},
             {"Notes", Memo},
             {"StyleSet", Long},
             {"Desc", Text, 100}},
            std::move(rows)};
}

#pragma once

/// The data that a drag out of an item list carries: the tag of the current row (see ItemKind::tag), in Latin-1.
inline constexpr char itemMimeType[] = "application/x-kestrova-item";

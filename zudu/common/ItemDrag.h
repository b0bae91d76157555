#pragma once

/// The data that a drag out of an item list carries: the tag of the current row (see ItemKind::tag), in Latin-1.
/// The folder tree accepts it only from a list of its own window.
inline constexpr char itemMimeType[] = "application/x-kestrova-item";

#pragma once

/// The bits of a user's rights. The data layer acts on `dataViewer` alone, so no bits at all are refused nothing.
namespace userRight {
constexpr int administrator = 1;
constexpr int dataEditor = 2;
constexpr int dataViewer = 4;
} // namespace userRight

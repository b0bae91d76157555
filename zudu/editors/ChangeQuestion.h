#pragma once

class QWidget;

/// Asks what to do with what `window` shows, now that someone else has saved another version of it: true to take the
/// stored version, false to keep one's own. The window's caption names it.
bool choosesStoredVersion(QWidget* window);

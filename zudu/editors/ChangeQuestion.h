#pragma once

class QString;
class QWidget;

/// Asks what to do with an item or record that someone else has saved another version of meanwhile: true to take the
/// stored version, false to keep one's own. `caption` names it in the question's title.
bool choosesStoredVersion(QWidget* parent, const QString& caption);

#pragma once

#include <QString>

class CContact;
class QWidget;
class Workspace;

/// "<who> - <number> (<now>)", where who is the contact's full name, or its company when it has no name.
QString callNoteTitle(const CContact& contact, const QString& number);

/// Opens a new, unsaved note in the phone-call notes folder in the main window's bottom left corner. Throws the
/// session's error when it gives no note.
QWidget* openCallNote(Workspace& workspace, const QString& title, bool onTop);

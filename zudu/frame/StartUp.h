#pragma once

// The database and the user that the program starts with.

class QWidget;

/// Chooses the start database into gstrDatabasePath, opens it in the program's session and logs its user in, by the
/// remembered login or else by asking. True when the session is connected with a user logged in. Otherwise the session
/// is disconnected and whatever went wrong has been shown; a cancelled login shows nothing. First removes what writers
/// of files that were killed in earlier runs left behind.
bool connectAtStart(QWidget* parent);

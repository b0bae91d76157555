#pragma once

// The program-wide variables. Settings have no mirror here: read them from Settings.h where they are needed.

#include <QString>

#include <memory>

class CSession;

/// The one data session. The main window creates it; opening other data replaces it, so do not keep a copy.
inline std::shared_ptr<CSession> gobjSession;

/// The file that the session is connected to, or was last meant to be.
inline QString gstrDatabasePath;

/// The file that OpenDatabase last opened successfully in this run; empty before that.
inline QString gstrOpenedDatabasePath;

/// The logged-in user. Both are empty in a database without users.
inline QString gstrUserFullName;
inline QString gstrUserEmail;

/// True while the main window is closing the other windows to end the program.
inline bool gblnExiting = false;

/// Back to the values at program start, with no session.
inline void resetGlobals()
{
    gobjSession.reset();
    gstrDatabasePath.clear();
    gstrOpenedDatabasePath.clear();
    gstrUserFullName.clear();
    gstrUserEmail.clear();
    gblnExiting = false;
}

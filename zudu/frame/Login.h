#pragma once

// The log-in step that follows the opening of a database.

class QWidget;

enum class RememberedLogin {
    Use,    ///< At the start: a remembered password logs its user in without a question.
    Forget, ///< On other data or for another user: always ask.
};

/// Logs a user in on the program's connected session; a database without users needs no login and gives administrator
/// rights. False when the user cancelled or a failure was shown. Then the session keeps its connection and the user it
/// had, and the caller decides whether to disconnect.
bool logIn(QWidget* parent, RememberedLogin remembered);

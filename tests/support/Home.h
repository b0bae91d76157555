#pragma once

// The temporary home folder that each test runs in, with its own settings, data and programs on PATH.

#include <QStringList>

/// Points HOME, TMPDIR and the XDG folders at a new, empty folder and deletes the previous one.
void enterNewHome();

/// A path inside the present home.
QString homePath(const QString& name = {});

/// Puts a shell script at the front of PATH.
void installProgram(const QString& name, const QString& script);

/// Runs a program to its end and gives its output. The test fails unless it succeeds.
QString outputOf(const QString& program, const QStringList& arguments);

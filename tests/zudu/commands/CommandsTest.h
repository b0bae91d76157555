#pragma once

// A database that is the program's session, and a stand-in main window with an action table, for the tests of the
// command groups. The fixture creates its groups in its constructor; they belong to `actions`.

#include "tests/support/FakeWorkspace.h"
#include "tests/support/TestDatabase.h"
#include "zudu/commands/Actions.h"
#include "zudu/common/Globals.h"

#include <QMainWindow>

class CommandsTest : public DatabaseTest {
protected:
    CommandsTest() { gobjSession = session; }

    FakeWorkspace workspace;
    QMainWindow window;
    Actions actions{window};
};

#pragma once

// A database, a stand-in main window and scripted prompts for the tests of the item editors.

#include "platform/base/Clock.h"
#include "tests/support/FakeWorkspace.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Windows.h"
#include "tests/zudu/editors/OpenEditors.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Loading.h"
#include "zudu/editors/Editors.h"
#include "zudu/editors/ItemEditor.h"

#include <QPointer>

class EditorWindowTest : public DatabaseTest {
protected:
    EditorWindowTest()
    {
        gobjSession = session;
        Clock::set(at("2024-03-15 10:00"));
    }
    ~EditorWindowTest() override
    {
        settle();
        closeEditors();
        gobjSession.reset();
        Clock::reset();
    }

    /// The editor of a stored item, as a double click opens it.
    QWidget& edit(FolderType type, int id) { return *openEditor(workspace, type, loadItem(type, id)); }

    FakeWorkspace workspace;
    ScriptedPrompts prompts;
};

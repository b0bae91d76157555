#pragma once

// The item editors that a test has left on the screen.

#include "tests/support/Windows.h"
#include "zudu/editors/ItemEditor.h"

#include <QApplication>
#include <QPointer>

/// The editors that are shown, oldest first.
inline QList<ItemEditor*> shownEditors()
{
    QList<ItemEditor*> editors;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* editor = dynamic_cast<ItemEditor*>(window); editor && editor->isVisible())
            editors << editor;
    }
    return editors;
}

/// Deletes every editor without asking to save what it holds, and lets what that leaves behind run.
inline void closeEditors()
{
    QList<QPointer<ItemEditor>> editors;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* editor = dynamic_cast<ItemEditor*>(window))
            editors << editor;
    }
    for (const QPointer<ItemEditor>& editor : editors)
        delete editor.data();
    settle();
}

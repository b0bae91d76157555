#pragma once

// The two Yes/No questions that the user can switch off for good.

class QWidget;

/// Asks through frmDeleteConfirmation while the setting DeleteConfirmation is on. True to delete.
bool confirmDelete(QWidget* parent);

/// Asks through frmExit while the setting AskExit is on. True to exit.
bool confirmExit(QWidget* parent);

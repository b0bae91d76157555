#pragma once

// What may be done to a folder, whether by menu, by mouse or in place. Refusals are thrown as a Failure.

#include <QString>

class CFolder;
class FolderView;
class QWidget;

/// Tells the user that they cannot `verb` a protected folder, if this is one.
bool refusedAsProtected(QWidget* parent, const CFolder* folder, const QString& verb);

/// Saves a folder under a new parent (0 for the top level), never inside itself, and moves its node.
void moveFolderTo(FolderView& tree, CFolder& folder, int parentID);

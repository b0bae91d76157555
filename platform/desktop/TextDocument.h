#pragma once

// Text documents for the desktop's word processor, in the OpenDocument format.

#include "platform/base/Files.h"

#include <QStringList>

/// Writes the paragraphs as an OpenDocument text file, blanks and all: a line end inside a paragraph breaks the line.
/// Characters that XML cannot carry are left out.
///
/// Fails, as an Error, when `path` names a file already; a failed write leaves nothing behind.
void createTextDocument(const QString& path, const QStringList& paragraphs, const QString& title = {},
                        FileMode mode = {});

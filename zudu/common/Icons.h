#pragma once

#include <QIcon>

/// An icon by its freedesktop name, from the desktop's theme or else from Breeze, light or dark as the palette is.
QIcon themeIcon(const QString& name);

QIcon programIcon();

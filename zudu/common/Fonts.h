#pragma once

// The configurable fonts, on screen and on paper.

#include "zudu/common/Setting.h"

#include <QFont>

/// A family that is not installed gives the desktop's own font and size, in the style asked for.
QFont screenFont(const FontSetting& setting);

/// The family itself when it is installed, else the Liberation face with the same metrics.
QString paperFamily(const QString& family);

FontSetting toFontSetting(const QFont& font);

/// Makes the interface font the font of every window, open or not. Windows need not call it themselves.
void ApplyInterfaceFont();

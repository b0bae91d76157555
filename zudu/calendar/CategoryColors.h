#pragma once

#include <QColor>
#include <QHash>

class CSession;
class QPalette;

struct EntryColors {
    QColor text;
    QColor background;
};

/// By category ID.
using CategoryColors = QHash<int, EntryColors>;

/// Throws a Failure.
CategoryColors loadCategoryColors(CSession& session);

/// The colours to paint an entry of a category in. One left at the stored defaults, black text on the stock light grey
/// or on white, takes the view's own colours or the palette's text and base, so that it reads in a dark palette too.
/// Colours that someone chose are kept as they are while they can be read at all (white on red, say); a text colour
/// that cannot, such as light yellow on the stock grey, is toned darker or lighter until it reads well.
EntryColors onScreen(const EntryColors& stored, const EntryColors& viewDefault, const QPalette& palette);

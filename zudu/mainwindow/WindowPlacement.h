#pragma once

// Where the main window was, kept in the settings in twips.

class QSplitter;
class QWidget;

/// Places the window as stored; without a stored width it starts maximised. A value that cannot be read takes its
/// default, a window that would lie off every screen comes back onto the primary one, and one larger than its screen
/// is cut to it, frame included, once the desktop has drawn the frame.
void restorePlacement(QWidget& window);

/// Stores the window's position and size; the caller leaves a minimised window out, whose geometry means nothing.
void savePlacement(const QWidget& window);

/// Widens the splitter's first pane to `width` at the expense of the second; a wider pane stays as it is.
void widenFirstPane(QSplitter& splitter, int width);

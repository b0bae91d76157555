#pragma once

#include "zudu/printing/engine/Markup.h"
#include "zudu/printing/engine/TextBlock.h"

/// Breaks parsed mark-up into aligned lines of at most `room` twips, and fills the block's lines, room and width.
///
/// Lines break after spaces and hyphens; a word wider than the line is cut where it no longer fits. No character is
/// ever lost: indents that leave no room are ignored, and a column that would be printed over an earlier one moves
/// down a line. A column wraps before the next column of its row, which starts in the row's first line, so that
/// columns stand side by side; the next row starts below the longest.
TextBlock breakLines(const std::vector<Span>& spans, double room);

#pragma once

// The mark-up of printed texts. Tags are written in any letter case:
//
//   <B> <I> <U>                   bold, italic, underline; </B> </I> </U> switch them off
//   <FONT=name> <SIZE=points>     </FONT> </SIZE> </COLOR> </ALIGN> go back to the text's own value
//   <COLOR=#RRGGBB or number>
//   <ALIGN=LEFT, CENTER, CENTRE, RIGHT or JUSTIFY>
//   <LINDENT=n> <RINDENT=n>       column stops: the text goes on in the same line, at that indent
//   </LINDENT> </RINDENT>
//   <FORCE>                       a stop that keeps the indents
//   <LT>                          a literal "<"
//
// Tags do not nest, and whatever else stands in angle brackets is ordinary text.

#include "platform/base/Date.h"
#include "zudu/printing/engine/TextStyle.h"

#include <vector>

/// What the tags so far have set.
struct MarkupState {
    TextStyle style;
    TextAlignment alignment = TextAlignment::Left;
    /// In twips.
    double leftIndent = 0;
    double rightIndent = 0;
};

/// Characters with no tag or line end between them.
struct Span {
    enum class End { Tag, Stop, Line };

    QString text;
    MarkupState state;
    End end = End::Tag;
};

/// The last span always ends a line, so an empty text is one line; a final line end starts no further one.
/// `indentUnit` is the number of twips in an indent of 1.
std::vector<Span> parseMarkup(QStringView text, const MarkupState& initial, double indentUnit);

/// Mark-up that prints `text` as it stands. All data has to go through this.
QString escapeMarkup(QString text);

/// The colour number of "#RRGGBB"; 0 for any other text.
int ParseHtmlColor(QStringView text);

/// What the placeholders of headers and footers stand for.
struct PageFacts {
    int number = 1;
    int total = 1;
    QString appName;
    Date now;
};

/// Fills in #pagenumber#, #pagetotal#, #longdate#, #shortdate#, #longtime#, #shorttime# and #appname#.
QString ReplacePlaceholders(QString text, const PageFacts& page);

#pragma once

#include "zudu/printing/engine/TextBlock.h"
#include "zudu/printing/engine/TextStyle.h"
#include "zudu/printing/engine/Units.h"

#include <memory>

struct PageFacts;

/// One text of a print document, in mark-up, with all that decides how and where it is printed.
///
/// Lengths are read and written in ScaleMode() and kept in twips, so set the unit first.
class clsTextItem {
public:
    /// Flags for SetNewPage.
    enum PageBreak { BreakBefore = 1, BreakAfter = 2 };
    /// The AbsPage of an absolute item that is printed on every page.
    static constexpr int everyPage = -1;

    /// The item's lengths without conversion.
    struct Lengths {
        double left = 0;
        double top = 0;
        double indentLeft = 0;
        double indentRight = 0;
        double maxHeight = 0;
        double lineSpacing = 0;
        /// How far form printing has moved an absolute item down.
        double topShift = 0;
        /// The height of the control that form printing made the item from.
        double designHeight = 0;
    };

    /// Where pagination has put a flowing item. Positions are twips from the top of the page's body.
    struct Place {
        int startPage = 0;
        int endPage = 0;
        double start = 0;
        double end = 0;
    };

    const QString& Text() const { return mText; }
    void SetText(const QString& text) { change(mText, text); }

    const TextStyle& style() const { return mStyle; }
    void setStyle(const TextStyle& style) { change(mStyle, style); }
    const QString& FontName() const { return mStyle.fontName; }
    void SetFontName(const QString& name) { change(mStyle.fontName, name); }
    double FontSize() const { return mStyle.fontSize; }
    void SetFontSize(double points) { change(mStyle.fontSize, points); }
    bool FontBold() const { return mStyle.bold; }
    void SetFontBold(bool on) { change(mStyle.bold, on); }
    bool FontItalic() const { return mStyle.italic; }
    void SetFontItalic(bool on) { change(mStyle.italic, on); }
    bool FontUnderline() const { return mStyle.underline; }
    void SetFontUnderline(bool on) { change(mStyle.underline, on); }
    int FontColor() const { return mStyle.color; }
    void SetFontColor(int color) { change(mStyle.color, color); }
    TextAlignment Alignment() const { return mAlignment; }
    void SetAlignment(TextAlignment alignment) { change(mAlignment, alignment); }

    bool ShowBorder() const { return mDecoration.showBorder; }
    void SetShowBorder(bool on) { change(mDecoration.showBorder, on); }
    int BorderLine() const { return mDecoration.borderLine; }
    void SetBorderLine(int dots) { change(mDecoration.borderLine, dots); }
    int BorderShading() const { return mDecoration.shading; }
    void SetBorderShading(int color) { change(mDecoration.shading, color); }
    int BorderColor() const { return mDecoration.color; }
    void SetBorderColor(int color) { change(mDecoration.color, color); }
    int Underline() const { return mDecoration.underline; }
    void SetUnderline(int dots) { change(mDecoration.underline, dots); }
    int UnderlineAll() const { return mDecoration.underlineAll; }
    void SetUnderlineAll(int dots) { change(mDecoration.underlineAll, dots); }

    ScaleUnit ScaleMode() const { return mUnit; }
    void SetScaleMode(ScaleUnit unit) { change(mUnit, unit); }
    const Lengths& twips() const { return mTwips; }
    void setTwips(const Lengths& twips) { change(mTwips, twips); }
    /// Only kept: the indents place an item.
    double Left() const { return across(mTwips.left); }
    void SetLeft(double length) { setAcross(mTwips.left, length); }
    /// The place of an absolute item below the top margin, or the space above a flowing one.
    double Top() const { return down(mTwips.top); }
    void SetTop(double length) { setDown(mTwips.top, length); }
    double IndentLeft() const { return across(mTwips.indentLeft); }
    void SetIndentLeft(double length) { setAcross(mTwips.indentLeft, length); }
    double IndentRight() const { return across(mTwips.indentRight); }
    void SetIndentRight(double length) { setAcross(mTwips.indentRight, length); }
    /// An absolute item is cut after the lines that fit this height; 0 for no limit.
    double MaxHeight() const { return down(mTwips.maxHeight); }
    void SetMaxHeight(double length) { setDown(mTwips.maxHeight, length); }
    double LineSpacing() const { return down(mTwips.lineSpacing); }
    void SetLineSpacing(double length) { setDown(mTwips.lineSpacing, length); }

    int NewPage() const { return mNewPage; }
    void SetNewPage(int breaks) { change(mNewPage, breaks); }
    /// An absolute item stands at Top() of page AbsPage() and takes no room from the flowing ones.
    bool Absolute() const { return mAbsolute; }
    void SetAbsolute(bool on) { change(mAbsolute, on); }
    int AbsPage() const { return mAbsPage; }
    void SetAbsPage(int page) { change(mAbsPage, page); }

    /// Takes the text, font, indents, alignment and border of `other`.
    void CopyTextItem(const clsTextItem& other);

    /// The item's lines between margins `textWidth` twips apart. They are kept until the item or that width changes.
    std::shared_ptr<const TextBlock> GetSize(double textWidth);
    /// The lines of a header or footer on one page, with its placeholders filled in.
    std::shared_ptr<const TextBlock> linesOnPage(double textWidth, const PageFacts& page) const;
    /// Of the last GetSize. The height of a flowing item includes its Top().
    double Width() const { return across(mLines ? mLines->width : 0); }
    double Height() const { return down(mLines ? HeightTwips(*mLines) : 0); }
    double HeightTwips(const TextBlock& lines) const { return lines.height() + (mAbsolute ? 0 : mTwips.top); }

    /// Of the last pagination.
    int StartPage() const { return mPlace.startPage; }
    int EndPage() const { return mPlace.endPage; }
    double PositionStart() const { return down(mPlace.start); }
    double PositionEnd() const { return down(mPlace.end); }
    void setPlace(const Place& place) { mPlace = place; }

    /// Grows with every change to any item or collection of items, which is how a document learns of them.
    static quint64 revision() { return sRevision; }
    static void noteChange() { ++sRevision; }

private:
    template <typename Value>
    void change(Value& field, const Value& value)
    {
        field = value;
        mMeasuredFor = -1;
        noteChange();
    }

    double across(double twips) const { return FromTwips(mUnit, twips, Qt::Horizontal); }
    double down(double twips) const { return FromTwips(mUnit, twips, Qt::Vertical); }
    void setAcross(double& field, double length) { change(field, ToTwips(mUnit, length, Qt::Horizontal)); }
    void setDown(double& field, double length) { change(field, ToTwips(mUnit, length, Qt::Vertical)); }
    std::shared_ptr<const TextBlock> layOut(const QString& text, double textWidth) const;

    static inline quint64 sRevision = 0;

    QString mText;
    TextStyle mStyle;
    TextAlignment mAlignment = TextAlignment::Left;
    Decoration mDecoration;
    ScaleUnit mUnit = ScaleUnit::None;
    Lengths mTwips;
    int mNewPage = 0;
    bool mAbsolute = false;
    int mAbsPage = 0;
    std::shared_ptr<const TextBlock> mLines;
    double mMeasuredFor = -1;
    Place mPlace;
};

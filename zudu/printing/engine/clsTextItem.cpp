#include "zudu/printing/engine/clsTextItem.h"

#include "zudu/printing/engine/LineBreaker.h"
#include "zudu/printing/engine/Markup.h"

void clsTextItem::CopyTextItem(const clsTextItem& other)
{
    SetText(other.mText);
    mStyle = other.mStyle;
    mAlignment = other.mAlignment;
    mUnit = other.mUnit;
    mTwips.indentLeft = other.mTwips.indentLeft;
    mTwips.indentRight = other.mTwips.indentRight;
    mDecoration.showBorder = other.mDecoration.showBorder;
    mDecoration.borderLine = other.mDecoration.borderLine;
    mDecoration.shading = other.mDecoration.shading;
    mDecoration.color = other.mDecoration.color;
}

std::shared_ptr<const TextBlock> clsTextItem::GetSize(double textWidth)
{
    if (mMeasuredFor != textWidth) {
        mLines = layOut(mText, textWidth);
        mMeasuredFor = textWidth;
    }
    return mLines;
}

std::shared_ptr<const TextBlock> clsTextItem::linesOnPage(double textWidth, const PageFacts& page) const
{
    return layOut(ReplacePlaceholders(mText, page), textWidth);
}

std::shared_ptr<const TextBlock> clsTextItem::layOut(const QString& text, double textWidth) const
{
    // Indents that leave no room give way, for the text must not be lost.
    const double room = textWidth - mTwips.indentLeft - mTwips.indentRight;
    const bool indented = room > 0;

    const auto spans = parseMarkup(text, {mStyle, mAlignment}, ToTwips(mUnit, 1, Qt::Horizontal));
    auto block = std::make_shared<TextBlock>(breakLines(spans, indented ? room : textWidth));
    block->left = indented ? mTwips.indentLeft : 0;
    block->lineSpacing = mTwips.lineSpacing;
    block->decoration = mDecoration;
    return block;
}

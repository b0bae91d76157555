#include "zudu/calendar/EntryView.h"

#include "zudu/common/Widgets.h"

#include <QDropEvent>
#include <QHelpEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <ranges>

namespace {

constexpr double cornerRadius = 3;
/// More than any box can show. An event's text has no limit, and measuring it all would be slow.
constexpr int longestText = 2000;

QColor mixed(const QColor& base, const QColor& other, double share)
{
    const auto mix = [share](int from, int to) { return qRound(from + (to - from) * share); };
    return {mix(base.red(), other.red()), mix(base.green(), other.green()), mix(base.blue(), other.blue())};
}

/// Breaks `text` into at most `lineCount` lines; the last one ends in an ellipsis when there is more.
QStringList fittedLines(QString text, const QFont& font, int width, int lineCount)
{
    text = text.left(longestText).replace("\r\n", "\n").replace('\n', QChar::LineSeparator);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.beginLayout();

    const QFontMetrics metrics(font);
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const bool isLast = lines.size() + 1 >= lineCount;
        line.setLineWidth(width);
        const QString part = text.mid(line.textStart(), isLast ? -1 : line.textLength());
        lines << metrics.elidedText(part.simplified(), Qt::ElideRight, width);
        if (isLast)
            break;
    }
    return lines;
}

} // namespace

EntryView::EntryView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void EntryView::setCategoryColors(CategoryColors colors)
{
    mColors = std::move(colors);
    viewport()->update();
}

int EntryView::rowHeight() const
{
    return fontMetrics().height() + 2 * gap;
}

QColor EntryView::shade(double share) const
{
    return mixed(palette().color(QPalette::Base), palette().color(QPalette::Text), share);
}

void EntryView::paintBoxes(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Box& box : boxes())
        paintBox(painter, box);
}

void EntryView::paintBox(QPainter& painter, const Box& box) const
{
    const EntryColors own{palette().color(QPalette::Text), shade(0.13)};
    const auto category = mColors.constFind(box.categoryID);
    const EntryColors colors = category == mColors.cend() ? own : onScreen(*category, own, palette());
    const bool isMarked = box.isCurrent && hasFocus();
    const double lineWidth = isMarked ? 2 : 1;
    const QColor outline =
        isMarked ? palette().color(QPalette::Highlight) : mixed(colors.background, colors.text, 0.14);
    painter.setPen(QPen(outline, lineWidth));
    painter.setBrush(colors.background);
    painter.drawRoundedRect(QRectF(box.rect) - QMarginsF(1, 1, 1, 1) * lineWidth / 2, cornerRadius, cornerRadius);

    // A box lower than a line shows what of its line fits; one lower than half a line, or too narrow for a few
    // characters, shows no text. The tooltip has it all.
    const int lineHeight = fontMetrics().height();
    if (box.rect.width() - 2 * padding < 3 * fontMetrics().averageCharWidth() || 2 * box.rect.height() < lineHeight)
        return;
    QFont boxFont = font();
    boxFont.setBold(box.isBold || boxFont.bold());
    painter.setFont(boxFont);
    painter.setPen(colors.text);
    painter.save();
    painter.setClipRect(box.rect);
    QRect line(box.rect.left() + padding, box.rect.top() + gap / 2, box.rect.width() - 2 * padding, lineHeight);
    if (box.rect.height() < lineHeight)
        line.moveCenter({line.center().x(), box.rect.center().y()});
    for (const QString& text :
         fittedLines(box.text, boxFont, line.width(), std::max(box.rect.height() / lineHeight, 1))) {
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        line.translate(0, lineHeight);
    }
    painter.restore();
}

std::optional<EntryView::Box> EntryView::boxAt(QPoint point) const
{
    const std::vector<Box> shown = boxes();
    // The last painted is on top.
    for (auto box = shown.rbegin(); box != shown.rend(); ++box) {
        if (box->rect.contains(point))
            return *box;
    }
    return {};
}

std::optional<EntryView::Box> EntryView::currentBox() const
{
    const std::vector<Box> shown = boxes();
    const auto current = std::ranges::find_if(shown, &Box::isCurrent);
    return current != shown.end() ? std::optional(*current) : std::nullopt;
}

void EntryView::activate()
{
    if (const auto box = currentBox())
        emit openRequested(box->eventID);
    else
        activatePlace();
}

bool EntryView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (const auto box = boxAt(help->pos()))
        QToolTip::showText(help->globalPos(), plainToolTip(box->text.left(longestText)), viewport(), box->rect);
    return true;
}

void EntryView::mousePressEvent(QMouseEvent* event)
{
    selectAt(event->pos());
    viewport()->update();
}

void EntryView::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        activate();
}

void EntryView::contextMenuEvent(QContextMenuEvent* event)
{
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
    if (const auto box = byMouse ? boxAt(event->pos()) : currentBox())
        emit entryMenuRequested(box->eventID,
                                byMouse ? event->globalPos() : viewport()->mapToGlobal(box->rect.center()));
    else
        showPlaceMenu(event->globalPos());
}

void EntryView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        activate();
    else
        QAbstractScrollArea::keyPressEvent(event);
}

bool EntryView::acceptDrop(QDropEvent& event) const
{
    const QPoint point = event.position().toPoint();
    // Never a move: the source would delete its text before the new event is saved.
    event.setDropAction(Qt::CopyAction);
    event.setAccepted(mAcceptsNewEvents && event.mimeData()->hasText() && takesDropAt(point) && !boxAt(point));
    return event.isAccepted();
}

void EntryView::dragEnterEvent(QDragEnterEvent* event)
{
    event->setAccepted(mAcceptsNewEvents && event->mimeData()->hasText());
}

void EntryView::dragMoveEvent(QDragMoveEvent* event)
{
    acceptDrop(*event);
}

void EntryView::dropEvent(QDropEvent* event)
{
    if (acceptDrop(*event))
        dropText(event->mimeData()->text(), event->position().toPoint());
}

void EntryView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void EntryView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

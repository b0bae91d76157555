#include "zudu/reminders/TodayDocument.h"

#include "platform/base/Error.h"
#include "zudu/common/Contrast.h"

#include <QFile>
#include <QPalette>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString clickScheme = "click:";
const QStringList voidElements = {"br", "hr", "img", "input", "meta", "link", "col", "area", "base"};

QDomElement findById(const QDomElement& root, const QString& id)
{
    if (root.attribute("id") == id)
        return root;
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (const QDomElement found = findById(child, id); !found.isNull())
            return found;
    }
    return {};
}

void forEachElement(const QDomElement& root, const std::function<void(QDomElement)>& action)
{
    action(root);
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        forEachElement(child, action);
}

/// Clicks on the page's own anchors and links to its elements become "click:" addresses.
void routeClicks(const QDomElement& root)
{
    forEachElement(root, [&](QDomElement element) {
        if (element.tagName() != u"a")
            return;
        const QString href = element.attribute("href");
        if (element.hasAttribute("id"))
            element.setAttribute("href", clickScheme + element.attribute("id"));
        else if (href.startsWith('#') && !findById(root, href.mid(1)).isNull())
            element.setAttribute("href", clickScheme + href.mid(1));
    });
}

const struct {
    const char* name;
    QPalette::ColorRole role;
} paletteRoles[] = {
    {"window", QPalette::Window},
    {"windowtext", QPalette::WindowText},
    {"base", QPalette::Base},
    {"alternatebase", QPalette::AlternateBase},
    {"text", QPalette::Text},
    {"placeholdertext", QPalette::PlaceholderText},
    {"button", QPalette::Button},
    {"mid", QPalette::Mid},
    {"midlight", QPalette::Midlight},
    {"highlight", QPalette::Highlight},
    {"highlightedtext", QPalette::HighlightedText},
    {"link", QPalette::Link},
};

QColor paletteColor(const QPalette& palette, QStringView name)
{
    const auto* found =
        std::ranges::find_if(paletteRoles, [&](const auto& entry) { return name == QLatin1String(entry.name); });
    return found == std::end(paletteRoles) ? QColor() : palette.color(QPalette::Active, found->role);
}

/// "palette(link)" is a colour of the palette. "readable(link)" is that colour toned, where it must be, to read on
/// the page's base, and "readable(highlight on highlightedtext)" to carry the other as text: some palettes keep a
/// selection colour that is too dark for headings on a dark page, or too light for white text.
QString inPalette(const QString& style, const QPalette& palette)
{
    static const QRegularExpression colors(R"((palette|readable)\((\w+)(?: on (\w+))?\))");
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    QString written;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : colors.globalMatch(style)) {
        const QColor color = paletteColor(palette, match.capturedView(2));
        if (!color.isValid())
            continue;
        // Written out, a colour loses its transparency: it is written as it shows on the page.
        QColor shown = paintedOn(color, base);
        if (match.capturedView(1) == u"readable") {
            const QColor other = match.hasCaptured(3) ? paletteColor(palette, match.capturedView(3)) : base;
            shown = readableOn(shown, other.isValid() ? paintedOn(other, base) : base);
        }
        written += style.mid(done, match.capturedStart() - done) + shown.name();
        done = match.capturedEnd();
    }
    return written + style.mid(done);
}

/// A row of one plain cell, as the task lists have.
bool isSingleCellRow(const QDomElement& row)
{
    const QDomElement cell = row.firstChildElement();
    return row.tagName() == u"tr" && cell.tagName() == u"td" && cell.nextSiblingElement().isNull() &&
           !cell.hasAttribute("colspan");
}

bool isSingleCellRow(const TodayRow& row)
{
    return row.size() == 1 && row.front().columns <= 1;
}

using AppendedRows = TodayDocument::AppendedRows;

/// Writes the page as HTML for the browser. It writes the document itself rather than through the DOM's own
/// serialisation, which costs a copy of the whole document for the palette's colours.
///
/// A table whose rows are single cells is written as one cell of paragraphs: the browser lays out a table row by row
/// with its own frame, which makes a list of a few thousand overdue tasks take a good part of a second.
class HtmlWriter {
public:
    HtmlWriter(const QPalette& palette, const std::vector<AppendedRows>& appended)
        : mPalette(palette), mAppended(appended)
    {
    }

    void write(const QDomElement& element)
    {
        const QString tag = element.tagName();
        open(element, tag);
        if (voidElements.contains(tag)) {
            mHtml += "/>";
            return;
        }
        mHtml += '>';
        if (tag == u"style")
            mHtml += inPalette(element.text(), mPalette);
        else if (tag == u"table")
            writeTable(element);
        else
            writeChildren(element);
        close(tag);
    }

    const QString& html() const { return mHtml; }

private:
    std::vector<const AppendedRows*> appendedTo(const QDomElement& table) const
    {
        std::vector<const AppendedRows*> found;
        for (const AppendedRows& appended : mAppended) {
            if (appended.table == table && !appended.rows.empty())
                found.push_back(&appended);
        }
        return found;
    }

    static bool isList(const QDomElement& table, const std::vector<const AppendedRows*>& appended)
    {
        if (table.firstChildElement().isNull() && appended.empty())
            return false;
        for (QDomElement row = table.firstChildElement(); !row.isNull(); row = row.nextSiblingElement()) {
            if (!isSingleCellRow(row))
                return false;
        }
        for (const AppendedRows* rows : appended) {
            if (!std::ranges::all_of(rows->rows, [](const TodayRow& row) { return isSingleCellRow(row); }))
                return false;
        }
        return true;
    }

    void writeTable(const QDomElement& table)
    {
        const std::vector<const AppendedRows*> appended = appendedTo(table);
        if (isList(table, appended)) {
            writeList(table, appended);
            return;
        }
        writeChildren(table);
        for (const AppendedRows* rows : appended) {
            for (const TodayRow& row : rows->rows) {
                mHtml += &row == &rows->rows.back() && rows->stretched ? "<tr valign=\"top\" height=\"100%\">"
                                                                       : "<tr valign=\"top\">";
                for (const TodayCell& cell : row) {
                    mHtml += openingOf(cell, row, "td");
                    mHtml += '>';
                    writeContent(cell);
                    close("td");
                }
                close("tr");
            }
        }
    }

    /// Rows whose cells have the same attributes share a paragraph, a line each: a paragraph per row costs the browser
    /// a block and a style of its own for each.
    void writeList(const QDomElement& table, const std::vector<const AppendedRows*>& appended)
    {
        mHtml += "<tr><td>";
        QString paragraph;
        const auto startLine = [&](const QString& opening) {
            const QString withMargins = opening + " style=\"margin-top:0; margin-bottom:0\">";
            if (withMargins == paragraph) {
                mHtml += "<br/>";
            } else {
                if (!paragraph.isEmpty())
                    close("p");
                paragraph = withMargins;
                mHtml += withMargins;
            }
        };
        for (QDomElement row = table.firstChildElement(); !row.isNull(); row = row.nextSiblingElement()) {
            const QDomElement cell = row.firstChildElement();
            startLine(openingOf(cell, "p"));
            writeChildren(cell);
        }
        for (const AppendedRows* rows : appended) {
            for (const TodayRow& row : rows->rows) {
                startLine(openingOf(row.front(), row, "p"));
                writeContent(row.front());
            }
        }
        if (!paragraph.isEmpty())
            close("p");
        mHtml += "</td></tr>";
    }

    /// The cell's opening tag but for its closing bracket. The times take what they need, and the texts the rest.
    static QString openingOf(const TodayCell& cell, const TodayRow& row, const char* tag)
    {
        QString text = QString("<%1 align=\"left\" class=\"%2\"").arg(tag, cell.role.toHtmlEscaped());
        if (cell.columns > 1)
            text += QString(" colspan=\"%1\"").arg(cell.columns);
        else if (row.size() > 1 && &cell == &row.front())
            text += " width=\"1%\"";
        return text;
    }

    void writeContent(const TodayCell& cell)
    {
        if (!cell.reference.isEmpty()) {
            mHtml += "<a href=\"";
            mHtml += QString("javascript:OpenItem('%1');").arg(cell.reference).toHtmlEscaped();
            mHtml += "\">";
            mHtml += cell.text.toHtmlEscaped();
            mHtml += "</a>";
        } else if (cell.role == u"day") {
            mHtml += "<b>";
            mHtml += cell.text.toHtmlEscaped();
            mHtml += "</b>";
        } else {
            mHtml += cell.text.toHtmlEscaped();
        }
    }

    static QString openingOf(const QDomElement& element, const QString& tag)
    {
        QString text = '<' + tag;
        const QDomNamedNodeMap attributes = element.attributes();
        for (int index = 0; index < attributes.count(); ++index) {
            const QDomAttr attribute = attributes.item(index).toAttr();
            text += ' ' + attribute.name() + "=\"" + attribute.value().toHtmlEscaped() + '"';
        }
        return text;
    }

    void open(const QDomElement& element, const QString& tag) { mHtml += openingOf(element, tag); }

    void close(const QString& tag)
    {
        mHtml += "</";
        mHtml += tag;
        mHtml += '>';
    }

    void writeChildren(const QDomElement& element)
    {
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (child.isElement())
                write(child.toElement());
            else if (child.isText())
                mHtml += child.nodeValue().toHtmlEscaped();
        }
    }

    const QPalette& mPalette;
    const std::vector<AppendedRows>& mAppended;
    QString mHtml;
};

} // namespace

TodayDocument::TodayDocument(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(errorNumber::fileNotFound, "The page " + path + " cannot be read: " + file.errorString());
    QString complaint;
    int line = 0;
    if (!mDocument.setContent(&file, &complaint, &line))
        throw Error(errorNumber::badFileFormat,
                    QString("The page %1 is not well-formed: %2 (line %3)").arg(path, complaint).arg(line));
    routeClicks(mDocument.documentElement());
}

QDomElement TodayDocument::element(const QString& id, const QString& tag) const
{
    const QDomElement found = findById(mDocument.documentElement(), id);
    return found.tagName() == tag ? found : QDomElement();
}

void TodayDocument::setText(QDomElement element, const QString& text)
{
    while (!element.firstChild().isNull())
        element.removeChild(element.firstChild());
    element.appendChild(mDocument.createTextNode(text));
}

void TodayDocument::appendRows(const QDomElement& table, TodayRows rows, bool stretched)
{
    mAppended.push_back({table, std::move(rows), stretched});
}

QString TodayDocument::html(const QPalette& palette) const
{
    HtmlWriter writer(palette, mAppended);
    writer.write(mDocument.documentElement());
    return writer.html();
}

QString itemReferenceOf(const QString& address)
{
    static const QRegularExpression openItem(R"(^javascript:OpenItem\('([^']*)'\);?$)");
    const QRegularExpressionMatch match = openItem.match(address);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString clickedElementOf(const QString& address)
{
    return address.startsWith(clickScheme) ? address.mid(clickScheme.size()) : QString();
}

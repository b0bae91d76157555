#include "zudu/reminders/TodayDocument.h"

#include "platform/base/Error.h"

#include <QFile>
#include <QPalette>
#include <QRegularExpression>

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

QString inPalette(QString style, const QPalette& palette)
{
    for (const auto& [name, role] : paletteRoles)
        style.replace(QString("palette(%1)").arg(name), palette.color(QPalette::Active, role).name());
    return style;
}

/// A row of one plain cell, as the task lists have.
bool isSingleCellRow(const QDomElement& row)
{
    const QDomElement cell = row.firstChildElement();
    return row.tagName() == u"tr" && cell.tagName() == u"td" && cell.nextSiblingElement().isNull() &&
           !cell.hasAttribute("colspan");
}

/// Writes the page as HTML for the browser. It writes the document itself rather than through the DOM's own
/// serialisation, which costs a copy of the whole document for the palette's colours.
///
/// A table whose rows are single cells is written as one cell of paragraphs: the browser lays out a table row by row
/// with its own frame, which makes a list of a few thousand overdue tasks take a good part of a second.
class HtmlWriter {
public:
    explicit HtmlWriter(const QPalette& palette) : mPalette(palette) {}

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
        else if (tag == u"table" && isList(element))
            writeList(element);
        else
            writeChildren(element);
        close(tag);
    }

    const QString& html() const { return mHtml; }

private:
    static bool isList(const QDomElement& table)
    {
        const QDomElement first = table.firstChildElement();
        if (first.isNull())
            return false;
        for (QDomElement row = first; !row.isNull(); row = row.nextSiblingElement()) {
            if (!isSingleCellRow(row))
                return false;
        }
        return true;
    }

    /// Rows whose cells have the same attributes share a paragraph, a line each: a paragraph per row costs the browser
    /// a block and a style of its own for each.
    void writeList(const QDomElement& table)
    {
        mHtml += "<tr><td>";
        QString paragraph;
        for (QDomElement row = table.firstChildElement(); !row.isNull(); row = row.nextSiblingElement()) {
            const QDomElement cell = row.firstChildElement();
            const QString opening = openingOf(cell, "p") + " style=\"margin-top:0; margin-bottom:0\">";
            if (opening == paragraph) {
                mHtml += "<br/>";
            } else {
                if (!paragraph.isEmpty())
                    close("p");
                paragraph = opening;
                mHtml += opening;
            }
            writeChildren(cell);
        }
        if (!paragraph.isEmpty())
            close("p");
        mHtml += "</td></tr>";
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

QDomElement TodayDocument::appendRows(QDomElement table, const TodayRows& rows)
{
    QDomElement row;
    for (const TodayRow& cells : rows) {
        row = table.appendChild(mDocument.createElement("tr")).toElement();
        row.setAttribute("valign", "top");
        for (const TodayCell& cell : cells) {
            QDomElement td = row.appendChild(mDocument.createElement("td")).toElement();
            td.setAttribute("align", "left");
            td.setAttribute("class", cell.role);
            if (cell.columns > 1) {
                td.setAttribute("colspan", cell.columns);
            } else if (cells.size() > 1 && &cell == &cells.front()) {
                // The times take what they need, and the texts the rest.
                td.setAttribute("width", "1%");
            }
            QDomElement content = td;
            if (!cell.reference.isEmpty()) {
                content = td.appendChild(mDocument.createElement("a")).toElement();
                content.setAttribute("href", QString("javascript:OpenItem('%1');").arg(cell.reference));
            } else if (cell.role == u"day") {
                content = td.appendChild(mDocument.createElement("b")).toElement();
            }
            content.appendChild(mDocument.createTextNode(cell.text));
        }
    }
    return row;
}

void TodayDocument::stretch(QDomElement row)
{
    if (!row.isNull())
        row.setAttribute("height", "100%");
}

QString TodayDocument::html(const QPalette& palette) const
{
    HtmlWriter writer(palette);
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

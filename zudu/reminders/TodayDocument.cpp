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

void TodayDocument::appendRows(QDomElement table, const TodayRows& rows)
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
    if (!row.isNull())
        row.setAttribute("height", "100%");
}

QString TodayDocument::html(const QPalette& palette) const
{
    QDomDocument copy = mDocument.cloneNode(true).toDocument();
    forEachElement(copy.documentElement(), [&](QDomElement element) {
        // A browser reads <td/> as an opening tag only.
        if (!element.hasChildNodes() && !voidElements.contains(element.tagName()))
            element.appendChild(copy.createTextNode({}));
        if (element.tagName() != u"style")
            return;
        const QString style = inPalette(element.text(), palette);
        while (!element.firstChild().isNull())
            element.removeChild(element.firstChild());
        element.appendChild(copy.createTextNode(style));
    });
    return copy.toString(-1);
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

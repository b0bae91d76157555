#include "platform/desktop/TextDocument.h"

#include "platform/base/Files.h"
#include "platform/desktop/StoredZip.h"

#include <QDateTime>
#include <QXmlStreamWriter>

#include <functional>

namespace {

const QString officeNs = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
const QString styleNs = "urn:oasis:names:tc:opendocument:xmlns:style:1.0";
const QString textNs = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
const QString foNs = "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0";
const QString metaNs = "urn:oasis:names:tc:opendocument:xmlns:meta:1.0";
const QString dcNs = "http://purl.org/dc/elements/1.1/";
const QString manifestNs = "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0";
const QString odfVersion = "1.3";
/// The package's first entry, stored as it is, so that a reader can tell the format from the file's first bytes.
const QByteArray mediaType = "application/vnd.oasis.opendocument.text";

bool fitsXml(char32_t c)
{
    return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c < 0xD800) || (c >= 0xE000 && c < 0xFFFE) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

QString xmlText(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const char32_t c : text.toUcs4())
        if (fitsXml(c))
            kept += QString::fromUcs4(&c, 1);
    return kept;
}

struct Namespace {
    const QString& uri;
    const char* prefix;
};

/// One XML part of the package: its root element `root`, in the first of the namespaces, says the format's version,
/// and `write` fills it.
QByteArray part(std::initializer_list<Namespace> namespaces, const QString& root,
                const std::function<void(QXmlStreamWriter&)>& write)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartDocument();
    for (const Namespace& ns : namespaces)
        writer.writeNamespace(ns.uri, ns.prefix);
    const QString& rootNs = namespaces.begin()->uri;
    writer.writeStartElement(rootNs, root);
    writer.writeAttribute(rootNs, "version", odfVersion);
    write(writer);
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

/// The word processor drops blanks at either end of a paragraph and folds a run of them into one, so only a single
/// blank between other characters goes in as it is.
void writeParagraph(QXmlStreamWriter& writer, const QString& paragraph)
{
    writer.writeStartElement(textNs, "p");
    writer.writeAttribute(textNs, "style-name", "Standard");
    const QString text = xmlText(paragraph);
    QString run;
    const auto flush = [&] {
        if (!run.isEmpty())
            writer.writeCharacters(run);
        run.clear();
    };
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == ' ') {
            qsizetype end = i;
            while (end < text.size() && text[end] == ' ')
                ++end;
            const qsizetype count = end - i;
            if (count == 1 && i > 0 && end < text.size() && !QString("\t\r\n").contains(text[i - 1]) &&
                !QString("\t\r\n").contains(text[end])) {
                run += ' ';
            } else {
                flush();
                writer.writeEmptyElement(textNs, "s");
                if (count > 1)
                    writer.writeAttribute(textNs, "c", QString::number(count));
            }
            i = end;
        } else if (c == '\t') {
            flush();
            writer.writeEmptyElement(textNs, "tab");
            ++i;
        } else if (c == '\r' || c == '\n') {
            flush();
            writer.writeEmptyElement(textNs, "line-break");
            i += c == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
        } else {
            run += c;
            ++i;
        }
    }
    flush();
    writer.writeEndElement();
}

QByteArray content(const QStringList& paragraphs)
{
    return part({{officeNs, "office"}, {textNs, "text"}}, "document-content", [&](QXmlStreamWriter& writer) {
        writer.writeStartElement(officeNs, "body");
        writer.writeStartElement(officeNs, "text");
        for (const QString& paragraph : paragraphs)
            writeParagraph(writer, paragraph);
        writer.writeEndElement();
        writer.writeEndElement();
    });
}

QByteArray styles()
{
    const auto namespaces = {Namespace{officeNs, "office"}, Namespace{styleNs, "style"}, Namespace{foNs, "fo"}};
    return part(namespaces, "document-styles", [](QXmlStreamWriter& writer) {
        writer.writeStartElement(officeNs, "styles");
        writer.writeStartElement(styleNs, "style");
        writer.writeAttribute(styleNs, "name", "Standard");
        writer.writeAttribute(styleNs, "family", "paragraph");
        writer.writeEmptyElement(styleNs, "paragraph-properties");
        writer.writeAttribute(foNs, "margin-top", "0cm");
        writer.writeAttribute(foNs, "margin-bottom", "0cm");
        writer.writeEndElement();
        writer.writeEndElement();
    });
}

QByteArray meta(const QString& title)
{
    const auto namespaces = {Namespace{officeNs, "office"}, Namespace{metaNs, "meta"}, Namespace{dcNs, "dc"}};
    return part(namespaces, "document-meta", [&](QXmlStreamWriter& writer) {
        writer.writeStartElement(officeNs, "meta");
        writer.writeTextElement(metaNs, "generator", "Kestrova");
        if (!title.isEmpty())
            writer.writeTextElement(dcNs, "title", xmlText(title));
        writer.writeTextElement(metaNs, "creation-date", QDateTime::currentDateTime().toString("yyyy-MM-ddTHH:mm:ss"));
        writer.writeEndElement();
    });
}

QByteArray manifest(const QStringList& parts)
{
    return part({{manifestNs, "manifest"}}, "manifest", [&](QXmlStreamWriter& writer) {
        const auto entry = [&](const QString& path, const QString& type) {
            writer.writeEmptyElement(manifestNs, "file-entry");
            writer.writeAttribute(manifestNs, "full-path", path);
            if (path == u"/")
                writer.writeAttribute(manifestNs, "version", odfVersion);
            writer.writeAttribute(manifestNs, "media-type", type);
        };
        entry("/", QString::fromLatin1(mediaType));
        for (const QString& name : parts)
            entry(name, "text/xml");
    });
}

} // namespace

void createTextDocument(const QString& path, const QStringList& paragraphs, const QString& title, FileMode mode)
{
    StoredZip package;
    package.add("mimetype", mediaType);
    package.add("content.xml", content(paragraphs));
    package.add("styles.xml", styles());
    package.add("meta.xml", meta(title));
    package.add("META-INF/manifest.xml", manifest({"content.xml", "styles.xml", "meta.xml"}));
    createFile(path, package.finish(), mode);
}

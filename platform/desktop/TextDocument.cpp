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

QByteArray document(const std::function<void(QXmlStreamWriter&)>& write)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartDocument();
    write(writer);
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
    return document([&](QXmlStreamWriter& writer) {
        writer.writeNamespace(officeNs, "office");
        writer.writeNamespace(textNs, "text");
        writer.writeStartElement(officeNs, "document-content");
        writer.writeAttribute(officeNs, "version", odfVersion);
        writer.writeStartElement(officeNs, "body");
        writer.writeStartElement(officeNs, "text");
        for (const QString& paragraph : paragraphs)
            writeParagraph(writer, paragraph);
        writer.writeEndElement();
        writer.writeEndElement();
        writer.writeEndElement();
    });
}

QByteArray styles()
{
    return document([](QXmlStreamWriter& writer) {
        writer.writeNamespace(officeNs, "office");
        writer.writeNamespace(styleNs, "style");
        writer.writeNamespace(foNs, "fo");
        writer.writeStartElement(officeNs, "document-styles");
        writer.writeAttribute(officeNs, "version", odfVersion);
        writer.writeStartElement(officeNs, "styles");
        writer.writeStartElement(styleNs, "style");
        writer.writeAttribute(styleNs, "name", "Standard");
        writer.writeAttribute(styleNs, "family", "paragraph");
        writer.writeEmptyElement(styleNs, "paragraph-properties");
        writer.writeAttribute(foNs, "margin-top", "0cm");
        writer.writeAttribute(foNs, "margin-bottom", "0cm");
        writer.writeEndElement();
        writer.writeEndElement();
        writer.writeEndElement();
    });
}

QByteArray meta(const QString& title)
{
    return document([&](QXmlStreamWriter& writer) {
        writer.writeNamespace(officeNs, "office");
        writer.writeNamespace(metaNs, "meta");
        writer.writeNamespace(dcNs, "dc");
        writer.writeStartElement(officeNs, "document-meta");
        writer.writeAttribute(officeNs, "version", odfVersion);
        writer.writeStartElement(officeNs, "meta");
        writer.writeTextElement(metaNs, "generator", "Kestrova");
        if (!title.isEmpty())
            writer.writeTextElement(dcNs, "title", xmlText(title));
        writer.writeTextElement(metaNs, "creation-date", QDateTime::currentDateTime().toString("yyyy-MM-ddTHH:mm:ss"));
        writer.writeEndElement();
        writer.writeEndElement();
    });
}

QByteArray manifest(const QStringList& parts)
{
    return document([&](QXmlStreamWriter& writer) {
        writer.writeNamespace(manifestNs, "manifest");
        writer.writeStartElement(manifestNs, "manifest");
        writer.writeAttribute(manifestNs, "version", odfVersion);
        const auto entry = [&](const QString& path, const QString& type) {
            writer.writeEmptyElement(manifestNs, "file-entry");
            writer.writeAttribute(manifestNs, "full-path", path);
            if (path == u"/")
                writer.writeAttribute(manifestNs, "version", odfVersion);
            writer.writeAttribute(manifestNs, "media-type", type);
        };
        entry("/", QString::fromLatin1(mediaType));
        for (const QString& part : parts)
            entry(part, "text/xml");
        writer.writeEndElement();
    });
}

} // namespace

void createTextDocument(const QString& path, const QStringList& paragraphs, const QString& title)
{
    StoredZip package;
    package.add("mimetype", mediaType);
    package.add("content.xml", content(paragraphs));
    package.add("styles.xml", styles());
    package.add("meta.xml", meta(title));
    package.add("META-INF/manifest.xml", manifest({"content.xml", "styles.xml", "meta.xml"}));
    createFile(path, package.finish());
}

#include "ZuduIO/export/ExportWriter.h"

#include "platform/base/Text.h"

#include <QIODevice>
#include <QXmlStreamWriter>

namespace {

const QByteArray lineEnd = "\r\n";

QString quoted(QString value)
{
    return '"' + value.replace('"', "\"\"") + '"';
}

/// Rows of fields between delimiters, one line each; the formats differ in how a field is written.
class DelimitedWriter : public ExportWriter {
public:
    DelimitedWriter(QIODevice& device, QChar delimiter, QString (*field)(const ExportValue&))
        : mDevice(device), mDelimiter(delimiter), mField(field)
    {
    }

    void begin(const ExportKind&, const QStringList& headers) override
    {
        std::vector<ExportValue> values;
        for (const QString& header : headers)
            values.push_back({header});
        row(values);
    }

    void row(const std::vector<ExportValue>& values) override
    {
        QString line;
        for (size_t i = 0; i < values.size(); ++i) {
            if (i > 0)
                line += mDelimiter;
            line += mField(values[i]);
        }
        mDevice.write(line.toUtf8() + lineEnd);
    }

    void end() override {}

private:
    QIODevice& mDevice;
    QChar mDelimiter;
    QString (*mField)(const ExportValue&);
};

/// One table, every value escaped, and no line end after the last tag.
class HtmlWriter : public ExportWriter {
public:
    explicit HtmlWriter(QIODevice& device) : mDevice(device) {}

    void begin(const ExportKind& kind, const QStringList& headers) override
    {
        mOneLine = kind.pageRowsOnOneLine;
        writeLine("<html>");
        writeLine("<body>" + kind.plural + (mOneLine ? "" : "<br>"));
        writeLine("<table width=100% border=1>");
        writeLine("<tr>" + cells(headers) + "</tr>");
    }

    void row(const std::vector<ExportValue>& values) override
    {
        QStringList texts;
        for (const ExportValue& value : values)
            texts += value.text;
        if (mOneLine) {
            write("<tr>" + cells(texts) + "</tr>");
        } else {
            writeLine("<tr>");
            writeLine(cells(texts) + "</tr>");
        }
    }

    void end() override
    {
        writeLine("</table>");
        writeLine("</body>");
        write("</html>");
    }

private:
    static QString cells(const QStringList& texts)
    {
        QString cells;
        for (const QString& text : texts)
            cells += "<td>" + escapeHtml(text) + "</td>";
        return cells;
    }

    void write(const QString& text) { mDevice.write(text.toUtf8()); }
    void writeLine(const QString& text) { mDevice.write(text.toUtf8() + lineEnd); }

    QIODevice& mDevice;
    bool mOneLine = false;
};

/// XML 1.0 allows no control characters but TAB, LF and CR, and no unpaired surrogates.
QString xmlText(const QString& text)
{
    QString clean = text;
    for (qsizetype i = 0; i < clean.size(); ++i) {
        const char16_t c = clean[i].unicode();
        const bool control = c < 0x20 && c != '\t' && c != '\n' && c != '\r';
        const bool paired = QChar::isHighSurrogate(c)
                                ? i + 1 < clean.size() && clean[i + 1].isLowSurrogate()
                                : !QChar::isLowSurrogate(c) || (i > 0 && clean[i - 1].isHighSurrogate());
        if (control || !paired || c == 0xFFFE || c == 0xFFFF)
            clean[i] = QChar::ReplacementCharacter;
        else if (QChar::isHighSurrogate(c))
            ++i;
    }
    return clean;
}

/// A root element for the kind, one element per item, and in it one element per column.
class XmlWriter : public ExportWriter {
public:
    explicit XmlWriter(QIODevice& device) : mXml(&device) {}

    void begin(const ExportKind& kind, const QStringList& headers) override
    {
        mItem = kind.singular;
        mElements = headers;
        mXml.writeStartDocument();
        mXml.writeStartElement(kind.plural);
    }

    void row(const std::vector<ExportValue>& values) override
    {
        mXml.writeStartElement(mItem);
        for (size_t i = 0; i < values.size(); ++i)
            mXml.writeTextElement(mElements[qsizetype(i)], xmlText(values[i].text));
        mXml.writeEndElement();
    }

    void end() override { mXml.writeEndDocument(); }

private:
    QXmlStreamWriter mXml;
    QString mItem;
    QStringList mElements;
};

} // namespace

std::unique_ptr<ExportWriter> makeExportWriter(EXPORT_FILE_FORMAT format, QIODevice& device)
{
    switch (format) {
    case EXP_FORMAT_TEXT:
        return std::make_unique<DelimitedWriter>(device, '\t',
                                                 [](const ExportValue& value) { return textField(value.text); });
    case EXP_FORMAT_CSV:
        return std::make_unique<DelimitedWriter>(
            device, ',', [](const ExportValue& value) { return value.isNumber ? value.text : csvField(value.text); });
    case EXP_FORMAT_HTML:
        return std::make_unique<HtmlWriter>(device);
    case EXP_FORMAT_XML:
        return std::make_unique<XmlWriter>(device);
    case EXP_FORMAT_ACCESS:
    case EXP_FORMAT_OUTLOOK:
        break;
    }
    return nullptr;
}

ExportStyle exportStyle(EXPORT_FILE_FORMAT format)
{
    switch (format) {
    case EXP_FORMAT_CSV:
        return ExportStyle::Csv;
    case EXP_FORMAT_HTML:
        return ExportStyle::Html;
    case EXP_FORMAT_XML:
        return ExportStyle::Xml;
    default:
        return ExportStyle::Text;
    }
}

QString textField(const QString& value)
{
    const bool needsQuotes =
        value.startsWith('"') || value.contains('\t') || value.contains('\r') || value.contains('\n');
    return needsQuotes ? quoted(value) : value;
}

QString csvField(const QString& value)
{
    return quoted(value);
}

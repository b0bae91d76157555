#include "ZuduIO/export/ExportWriter.h"

#include "platform/base/Text.h"

#include <QIODevice>
#include <QXmlStreamWriter>

#include <deque>
#include <future>

namespace {

const QByteArray lineEnd = "\r\n";

/// Adds the value between double quotes, with its own doubled.
void appendQuoted(QString& line, const QString& value)
{
    line += '"';
    for (const QChar c : value) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

void appendTextField(QString& line, const ExportValue& value)
{
    const QString& text = value.text;
    const bool needsQuotes =
        text.startsWith('"') || std::ranges::any_of(text, [](QChar c) { return c == '\t' || c == '\r' || c == '\n'; });
    if (needsQuotes)
        appendQuoted(line, text);
    else
        line += text;
}

void appendCsvField(QString& line, const ExportValue& value)
{
    if (value.isNumber)
        line += value.text;
    else
        appendQuoted(line, value.text);
}

/// Rows of fields between delimiters, one line each; the formats differ in how a field is written.
class DelimitedWriter : public ExportWriter {
public:
    using AppendField = void (*)(QString& line, const ExportValue& value);

    DelimitedWriter(QIODevice& device, QChar delimiter, AppendField appendField)
        : mDevice(device), mDelimiter(delimiter), mAppendField(appendField)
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
        mLine.clear();
        for (size_t i = 0; i < values.size(); ++i) {
            if (i > 0)
                mLine += mDelimiter;
            mAppendField(mLine, values[i]);
        }
        mLine += u"\r\n";
        mDevice.write(mLine.toUtf8());
    }

    void end() override {}

private:
    QIODevice& mDevice;
    QChar mDelimiter;
    AppendField mAppendField;
    /// Kept from row to row for its capacity.
    QString mLine;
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
        for (const QString& text : texts) {
            cells += u"<td>";
            const bool plain = std::ranges::all_of(
                text, [](QChar c) { return c.unicode() <= 126 && c != '&' && c != '<' && c != '>' && c != '"'; });
            cells += plain ? text : escapeHtml(text);
            cells += u"</td>";
        }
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
    const auto allowed = [](QChar c) {
        return c.unicode() >= 0x20 ? c.unicode() < 0xD800 : c == '\t' || c == '\n' || c == '\r';
    };
    if (std::ranges::all_of(text, allowed))
        return text;
    QString clean = text;
    for (qsizetype i = 0; i < clean.size(); ++i) {
        const char16_t c = clean.at(i).unicode();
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

/// Writes an element's text so that a reader gives it back as it stands: a reader turns every CR, alone or before an
/// LF, into an LF, unless it comes as a character reference. The writer escapes nothing else of that kind in text.
void writeTextElement(QXmlStreamWriter& xml, const QString& name, const QString& text)
{
    xml.writeStartElement(name);
    for (qsizetype from = 0; from <= text.size();) {
        const qsizetype cr = text.indexOf('\r', from);
        const qsizetype end = cr < 0 ? text.size() : cr;
        if (end > from)
            xml.writeCharacters(text.mid(from, end - from));
        if (cr < 0)
            break;
        xml.writeEntityReference("#13");
        from = cr + 1;
    }
    xml.writeEndElement();
}

using Rows = std::vector<std::vector<ExportValue>>;

/// The item elements of some rows, without anything around them.
QByteArray itemElements(const Rows& rows, const QString& item, const QStringList& elements)
{
    QString text;
    QXmlStreamWriter xml(&text);
    for (const std::vector<ExportValue>& values : rows) {
        xml.writeStartElement(item);
        // An empty element is written much faster in its short form, which means the same.
        for (size_t i = 0; i < values.size(); ++i) {
            if (values[i].text.isEmpty())
                xml.writeEmptyElement(elements[qsizetype(i)]);
            else
                writeTextElement(xml, elements[qsizetype(i)], xmlText(values[i].text));
        }
        xml.writeEndElement();
    }
    return text.toUtf8();
}

/// A root element for the kind, one element per item, and in it one element per column.
///
/// The stream writer takes most of the time of an export, so the item elements are written in pieces on other
/// threads, and the pieces go to the device in their order.
class XmlWriter : public ExportWriter {
public:
    explicit XmlWriter(QIODevice& device) : mDevice(device), mXml(&mText) {}

    ~XmlWriter() override
    {
        for (std::future<QByteArray>& piece : mPieces)
            piece.wait();
    }

    void begin(const ExportKind& kind, const QStringList& headers) override
    {
        mItem = kind.singular;
        mElements = headers;
        mXml.writeStartDocument();
        mXml.writeStartElement(kind.plural);
        // Closes the start tag, so that the pieces can follow it.
        mXml.writeCharacters({});
        flush();
    }

    void row(const std::vector<ExportValue>& values) override
    {
        mRows.push_back(values);
        if (mRows.size() == rowsPerPiece)
            startPiece();
    }

    void end() override
    {
        if (!mRows.empty())
            startPiece();
        while (!mPieces.empty())
            writeFirstPiece();
        mXml.writeEndElement();
        mXml.writeEndDocument();
        flush();
    }

private:
    static constexpr size_t rowsPerPiece = 256;
    static constexpr size_t piecesAtOnce = 4;

    void startPiece()
    {
        if (mPieces.size() >= piecesAtOnce)
            writeFirstPiece();
        mPieces.push_back(std::async(std::launch::async, itemElements, std::exchange(mRows, {}), mItem, mElements));
    }

    void writeFirstPiece()
    {
        const QByteArray piece = mPieces.front().get();
        mPieces.pop_front();
        mDevice.write(piece);
    }

    void flush()
    {
        mDevice.write(mText.toUtf8());
        mText.clear();
    }

    QIODevice& mDevice;
    QString mText;
    QXmlStreamWriter mXml;
    QString mItem;
    QStringList mElements;
    Rows mRows;
    std::deque<std::future<QByteArray>> mPieces;
};

} // namespace

std::unique_ptr<ExportWriter> makeExportWriter(EXPORT_FILE_FORMAT format, QIODevice& device)
{
    switch (format) {
    case EXP_FORMAT_TEXT:
        return std::make_unique<DelimitedWriter>(device, '\t', appendTextField);
    case EXP_FORMAT_CSV:
        return std::make_unique<DelimitedWriter>(device, ',', appendCsvField);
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
    QString field;
    appendTextField(field, {value});
    return field;
}

QString csvField(const QString& value)
{
    QString field;
    appendQuoted(field, value);
    return field;
}

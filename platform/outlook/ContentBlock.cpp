#include "platform/outlook/ContentBlock.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

constexpr size_t maxDepth = 8;

/// Hands out the lines of a file with their folds undone. That is done on bytes, because a fold may split a character.
class LineReader {
public:
    struct Line {
        QByteArray source;
        std::optional<ContentLine> property;
    };

    explicit LineReader(QByteArrayView file) : mRest(file) {}

    bool atEnd() const { return mRest.isEmpty(); }

    Line next(LineSyntax syntax)
    {
        QByteArray unfolded = takePhysicalLine().toByteArray();
        QByteArray source = unfolded;
        std::optional<bool> isQuotedPrintable;
        while (!atEnd()) {
            if (unfolded.endsWith('=') && !isQuotedPrintable) {
                const auto start = ContentLine::parse(unfolded, {});
                isQuotedPrintable = start && start->isQuotedPrintable();
            }
            const bool isSoftBreak = unfolded.endsWith('=') && *isQuotedPrintable;
            if (!isSoftBreak && mRest.front() != ' ' && mRest.front() != '\t')
                break;

            // In vCard 2.1 the blank after a fold belongs to the value.
            const QByteArrayView more = takePhysicalLine();
            unfolded.chop(isSoftBreak ? 1 : 0);
            unfolded.append(isSoftBreak || syntax == LineSyntax::VCard21 ? more : more.sliced(1));
            source.append("\r\n").append(more);
        }
        return {source, ContentLine::parse(unfolded, source)};
    }

private:
    QByteArrayView takePhysicalLine()
    {
        const auto* end = std::ranges::find_if(mRest, [](char byte) { return byte == '\r' || byte == '\n'; });
        const QByteArrayView line(mRest.begin(), end);
        mRest = mRest.sliced(line.size());
        while (mRest.startsWith('\r'))
            mRest = mRest.sliced(1);
        if (mRest.startsWith('\n'))
            mRest = mRest.sliced(1);
        return line;
    }

    QByteArrayView mRest;
};

/// Puts lines into the blocks that are open when they come.
class BlockBuilder {
public:
    LineSyntax syntax() const { return mSyntax; }

    /// False when the line cannot stand where it does.
    bool add(LineReader::Line line)
    {
        ContentBlock& block = mOpen.back();
        const bool begins = line.property && line.property->is("BEGIN");
        const bool ends = line.property && line.property->is("END");
        if (!line.property || mCardsInCard > 0 || (begins && block.name == "VCARD")) {
            // Such as the rest of a picture, or the card of an agent, which belong to the line before.
            mCardsInCard += int(begins) - int(ends);
            if (!block.lines.empty())
                block.lines.back().appendSource(line.source);
            return !block.lines.empty() || line.source.trimmed().isEmpty();
        }
        if (begins)
            return begin(line.property->value().toUpper());
        if (ends)
            return end(line.property->value().toUpper());

        if (line.property->is("VERSION"))
            mSyntax = line.property->value() == "2.1" ? LineSyntax::VCard21 : LineSyntax::Standard;
        block.lines.push_back(std::move(*line.property));
        return mOpen.size() > 1;
    }

    std::optional<ContentBlock> finish()
    {
        return mOpen.size() == 1 ? std::optional(std::move(mOpen.front())) : std::nullopt;
    }

private:
    bool begin(const QByteArray& name)
    {
        mOpen.push_back({name});
        return !name.isEmpty() && mOpen.size() <= maxDepth;
    }

    bool end(const QByteArray& name)
    {
        if (mOpen.size() == 1 || mOpen.back().name != name)
            return false;
        mOpen[mOpen.size() - 2].children.push_back(std::move(mOpen.back()));
        mOpen.pop_back();
        return true;
    }

    std::vector<ContentBlock> mOpen{ContentBlock()};
    LineSyntax mSyntax = LineSyntax::Standard;
    int mCardsInCard = 0;
};

QByteArray withoutByteOrderMark(QByteArray file)
{
    const auto encoding = QStringConverter::encodingForData(file);
    if (encoding == QStringConverter::Utf8)
        return file.remove(0, 3);
    return encoding ? QString(QStringDecoder(*encoding)(file)).toUtf8() : file;
}

} // namespace

std::optional<ContentBlock> ContentBlock::parse(QByteArray file)
{
    file = withoutByteOrderMark(std::move(file));
    BlockBuilder builder;
    for (LineReader reader(file); !reader.atEnd();) {
        if (!builder.add(reader.next(builder.syntax())))
            return std::nullopt;
    }
    return builder.finish();
}

QByteArray ContentBlock::toBytes() const
{
    QByteArray bytes;
    for (const ContentLine& line : lines)
        bytes.append(line.source()).append("\r\n");
    for (const ContentBlock& child : children)
        bytes += "BEGIN:" + child.name + "\r\n" + child.toBytes() + "END:" + child.name + "\r\n";
    return bytes;
}

LineSyntax ContentBlock::syntax() const
{
    return value("VERSION") == "2.1" ? LineSyntax::VCard21 : LineSyntax::Standard;
}

const ContentLine* ContentBlock::find(QByteArrayView lineName) const
{
    const auto found = std::ranges::find_if(lines, [&](const ContentLine& line) { return line.is(lineName); });
    return found == lines.end() ? nullptr : &*found;
}

QByteArray ContentBlock::value(QByteArrayView lineName) const
{
    const ContentLine* line = find(lineName);
    return line ? line->value() : QByteArray();
}

void ContentBlock::set(const QByteArray& lineName, const QByteArray& value, const QByteArray& parameters)
{
    ContentLine line(lineName + parameters, value);
    if (const ContentLine* present = find(lineName))
        lines[present - lines.data()] = std::move(line);
    else
        lines.push_back(std::move(line));
}

void ContentBlock::remove(QByteArrayView lineName)
{
    std::erase_if(lines, [&](const ContentLine& line) { return line.is(lineName); });
}

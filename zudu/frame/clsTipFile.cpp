#include "zudu/frame/clsTipFile.h"

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

#include <QRandomGenerator>

namespace {

/// Removes the lines up to the next one that holds `marker`, and gives those before it, trimmed.
QStringList takeLinesUpTo(QStringList& lines, const QString& marker)
{
    QStringList taken;
    while (!lines.isEmpty()) {
        const QString line = lines.takeFirst();
        if (line.contains(marker))
            return taken;
        taken << line.trimmed();
    }
    throw Error(errorNumber::badFileFormat, marker + " is missing");
}

clsTip takeTip(QStringList& lines)
{
    clsTip tip;
    tip.Title = takeLinesUpTo(lines, "</TIPTITLE>").join(QString());
    lines = lines.mid(1);
    for (const QString& line : takeLinesUpTo(lines, "</TIPTEXT>"))
        tip.Text += line + "\r\n";
    return tip;
}

} // namespace

void clsTipFile::SetFileName(const QString& fileName)
{
    const QString firstLine = splitLines(readTextFile(fileName)).value(0);
    std::optional<int> count = 0;
    if (firstLine.contains("<TIPSNO>"))
        count = parseInteger(firstLine.section("<TIPSNO>", 1).section("</TIPSNO>", 0, 0).trimmed());
    if (!count)
        throw Error(errorNumber::typeMismatch, "The number of tips is not a whole number");
    mFileName = fileName;
    mTipCount = *count;
}

clsTip clsTipFile::GetTip() const
{
    int tipsToSkip = mTipCount > 0 ? QRandomGenerator::global()->bounded(mTipCount) : 0;
    QStringList lines = splitLines(readTextFile(mFileName));
    while (!lines.isEmpty()) {
        if (lines.takeFirst().contains("<TIPTITLE>") && tipsToSkip-- == 0)
            return takeTip(lines);
    }
    return {};
}

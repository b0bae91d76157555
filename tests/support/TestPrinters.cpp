#include "tests/support/TestPrinters.h"

#include "tests/support/Home.h"

#include <QFile>
#include <QRegularExpression>
#include <QSize>

#include <gtest/gtest.h>

namespace {

/// The two numbers that `pattern` captures in `text`.
QPointF numbersIn(const QString& text, const QString& pattern)
{
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    EXPECT_TRUE(match.hasMatch()) << qPrintable(pattern);
    return {match.captured(1).toDouble(), match.captured(2).toDouble()};
}

} // namespace

bool PrintedFile::exists() const
{
    return QFile::exists(mPath);
}

QList<QStringList> PrintedFile::pages() const
{
    QList<QStringList> pages;
    for (const QString& page : outputOf("pdftotext", {"-layout", "-enc", "UTF-8", mPath, "-"}).split('\f')) {
        QStringList& lines = pages.emplace_back();
        for (const QString& line : page.split('\n'))
            lines << line.simplified();
        lines.removeAll("");
    }
    pages.removeLast();
    return pages;
}

QStringList PrintedFile::lines() const
{
    QStringList lines;
    for (const QStringList& page : pages())
        lines << page;
    return lines;
}

QPointF PrintedFile::placeOf(const QString& word) const
{
    const QPointF points = numbersIn(outputOf("pdftotext", {"-bbox", mPath, "-"}),
                                     "xMin=\"(.+?)\" yMin=\"(.+?)\".*>" + QRegularExpression::escape(word) + "<");
    return points / 72 - QPointF(0.25, 0.25);
}

QSize PrintedFile::sheetSize() const
{
    const QPoint size = numbersIn(outputOf("pdfinfo", {mPath}), "Page size: +(\\S+) x (\\S+)").toPoint();
    return {size.x(), size.y()};
}

TestPrinters::TestPrinters()
    : mPrinters{{"Office", "LPT1:", Printer::Kind::File, homePath("office.pdf"), QPageSize(QPageSize::Letter)},
                {"Small", "USB001", Printer::Kind::File, homePath("small.pdf"), QPageSize(QPageSize::A5)},
                {"Broken", "LPT2:", Printer::Kind::File, homePath("missing/broken.pdf")}}
{
    Printers::replace(mPrinters);
}

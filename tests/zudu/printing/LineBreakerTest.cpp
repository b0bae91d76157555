#include "zudu/printing/engine/LineBreaker.h"

#include "tests/support/Values.h"
#include "zudu/printing/engine/Typeface.h"

using testing::ElementsAre;

namespace {

const TextStyle mono{"Courier New", 10};

double letterWidth()
{
    return Typeface::of(mono).widthOf(u"x");
}

/// The room and the indents are counted in letters.
TextBlock blockOf(const QString& text, double room)
{
    return breakLines(parseMarkup(text, {mono}, letterWidth()), room * letterWidth());
}

/// The lines as a typewriter would show them, with "|" between them.
QString typed(const TextBlock& block)
{
    QStringList lines;
    for (const TextLine& line : block.lines) {
        QString& text = lines.emplace_back();
        for (const TextRun& run : line.runs) {
            const int column = qRound(run.x / letterWidth());
            text = text.leftJustified(column).replace(column, run.text.size(), run.text);
        }
    }
    return lines.join('|');
}

struct Case {
    const char* what;
    QString text;
    QString lines;
};

void check(std::initializer_list<Case> cases)
{
    for (const auto& [what, text, lines] : cases)
        EXPECT_EQ(typed(blockOf(text, 10)), lines) << what;
}

} // namespace

TEST(LineBreaker, BreaksAtLineEndsSpacesAndHyphens)
{
    check({
        {"each kind of line end", "a\rb\nc\r\nd", "a|b|c|d"},
        {"no line after a final line end", "a\r\n\r\nb\r\n", "a||b"},
        {"an exact fit", "12345 7890 ab", "12345 7890 |ab"},
        {"spaces never overflow", "123456789     ab", "123456789     |ab"},
        {"a hyphen that fits stays", "12345-7890ab", "12345-|7890ab"},
        {"one that does not moves with its word", "12345 7890-ab", "12345 |7890-ab"},
        {"a long word is cut", "1234567890abcdefghijXYZ", "1234567890|abcdefghij|XYZ"},
        {"the very last letter may stick out", "1234567890a", "1234567890a"},
        {"a tag is no break", "12345 78<B>90ab", "12345 |7890ab"},
        {"a tab is a space", "a\tb", "a b"},
    });
    EXPECT_EQ(blockOf("", 10).lines.size(), 1);
}

TEST(LineBreaker, SetsColumnsAtTheirStops)
{
    check({
        {"stops share a line", "ab<LINDENT=4>cd</LINDENT><lindent=8>ef</LINDENT>\r\nz", "ab  cd  ef|z"},
        {"a column wraps at its indent", "ab<LINDENT=4>one two\nsix</LINDENT>", "ab  one |    two|    six"},
        {"a right indent", "<RINDENT=5>one two</RINDENT>", "one |two"},
        {"a column wraps before the next one", "ab cd ef<LINDENT=4>gh</LINDENT>\r\nz", "ab  gh|cd |ef|z"},
        {"a column too narrow for that is overrun, and the next moves down", "abcdef<LINDENT=1>gh</LINDENT>",
         "abcdef| gh"},
        {"an indent that leaves no room", "<LINDENT=10>abc", "abc"},
        {"two alignments in a line", "ab<FORCE><ALIGN=RIGHT>cd", "ab      cd"},
        {"an alignment governs its whole line", "ab<ALIGN=Centre>cd\n</ALIGN>ef", "   abcd|ef"},
        {"one letter cannot be justified", "<ALIGN=JUSTIFY>a bbbbbbbbbb cc", "a|bbbbbbbbbb|cc"},
        {"an unknown alignment", "<ALIGN=UP>ab", "ab"},
    });
}

TEST(LineBreaker, PrintsWhatIsNoTag)
{
    for (const QString text : {"a < b", "<x>", "< B>", "<BB>", "</FORCE>", "<SIZE>", "<B", "<>", "</B >"})
        EXPECT_EQ(typed(blockOf(text, 40)), text);
    EXPECT_EQ(typed(blockOf("a <<B>b <COLOR=red>c", 40)), "a <b c");

    const QString data = "a <b> c <color=x> <LT>";
    EXPECT_EQ(typed(blockOf(escapeMarkup(data), 40)), data);
}

TEST(LineBreaker, NeverSplitsACharacter)
{
    const TextBlock block = blockOf("e\u0301😀x", 0.1);
    QStringList lines;
    for (const TextLine& line : block.lines)
        lines << line.runs.at(0).text;
    EXPECT_THAT(lines, ElementsAre("e\u0301", "😀", "x"));
}

TEST(Markup, ClosingTagsReturnToTheOwnValueButSwitchStylesOff)
{
    const TextStyle own{"Arial", 10, true, false, false, 7};
    const auto spans = parseMarkup(
        u"<Size=20><SIZE=12.5pt><font=Times New Roman><i><U><COLOR=#00ff00>a</SIZE></FONT></COLOR></I></U></b>b", {own},
        1);
    ASSERT_EQ(spans.size(), 2);
    EXPECT_EQ(spans[0].state.style, (TextStyle{"Times New Roman", 12.5, true, true, true, 65280}));
    EXPECT_EQ(spans[1].state.style, (TextStyle{"Arial", 10, false, false, false, 7}));
}

TEST(Markup, ReadsColoursOfSixHexadecimalDigitsOnly)
{
    EXPECT_EQ(ParseHtmlColor(u"#FF0000"), 255);
    EXPECT_EQ(ParseHtmlColor(u"#0000ff"), 16711680);
    for (const QString text : {"FF0000", "#FF000", "#FF00000", "#GG0000", " #FF0000"})
        EXPECT_EQ(ParseHtmlColor(text), 0) << qPrintable(text);
}

TEST(Markup, FillsInPlaceholders)
{
    EXPECT_EQ(ReplacePlaceholders("#pagenumber#/#pagetotal# #PAGETOTAL# #appname# #shortdate# #shorttime# #longdate#",
                                  {2, 5, "Zudu", at("2024-03-15 15:05")}),
              "2/5 #PAGETOTAL# Zudu 3/15/2024 15:05 Friday, March 15, 2024");
}

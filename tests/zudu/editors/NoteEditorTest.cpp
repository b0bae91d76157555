#include "ZuduComponents/records/CNote.h"
#include "tests/support/Home.h"
#include "tests/zudu/editors/EditorWindows.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace {

class NoteEditorTest : public EditorWindowTest {
protected:
    QWidget& newNoteEditor()
    {
        AddItem(workspace, FT_Notes, folderID("Notes"));
        return openWindow("frmNote");
    }
};

TEST_F(NoteEditorTest, ANewNoteIsStoredOnlyOnceSomethingWasTyped)
{
    click(newNoteEditor(), "cmdOK");
    newNoteEditor().close();
    EXPECT_EQ(rowCount("Notes"), 0);

    QWidget& editor = newNoteEditor();
    typeInto(editor, "txtTitle", "  Call back  ");
    prompts.expect("Do you want to save it?", QMessageBox::Yes);
    editor.close();
    EXPECT_EQ(rowsOf("SELECT NOT_Title, NOT_CategoryID FROM Notes"), QStringList("  Call back  |-1"));
}

TEST_F(NoteEditorTest, TheCaptionIsTheTrimmedTitleOrNote)
{
    const struct {
        const char* title;
        const char* caption;
    } cases[] = {{"", "Note"}, {"   ", "Note"}, {"  Plans  ", "Plans"}};
    for (const auto& c : cases) {
        QWidget& editor = edit(FT_Notes, addNote(c.title, "text"));
        EXPECT_EQ(editor.windowTitle(), c.caption) << c.title;
        click(editor, "cmdCancel");
    }
}

TEST_F(NoteEditorTest, ALongNoteWithAnyLineEndsAndCharactersSurvivesOk)
{
    QString text;
    for (int line = 0; text.size() < 3'000'000; ++line)
        text += QString("Line %1 \"quoted\" \u00e9t\u00e9 \U0001F600 tab\there").arg(line) + (line % 3 ? "\r\n" : "\n");
    const int id = addNote("Long", text);
    QWidget& editor = edit(FT_Notes, id);
    typeInto(editor, "txtTitle", "Longer");
    click(editor, "cmdOK");
    const auto note = session->GetNote(id);
    EXPECT_EQ(note->Title(), "Longer");
    EXPECT_TRUE(note->Text() == text);
}

TEST_F(NoteEditorTest, OpenReadsAFileIntoTheTextAndKeepsTheTitle)
{
    const int id = addNote("Minutes", "typed before");
    QWidget& editor = edit(FT_Notes, id);
    prompts.answerFile(std::nullopt);
    click(editor, "mnuFileOpen");
    EXPECT_EQ(child<QPlainTextEdit>(editor, "txtText").toPlainText(), "typed before");

    const QString path = homePath("minutes.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Agreed: \xc3\xa9t\xc3\xa9\r\nNext week\r\n");
    file.close();
    prompts.answerFile(path);
    click(editor, "mnuFileOpen");
    EXPECT_EQ(prompts.lastFileRequest().title, "Open");
    click(editor, "cmdOK");
    EXPECT_EQ(session->GetNote(id)->Title(), "Minutes");
    EXPECT_EQ(session->GetNote(id)->Text(), "Agreed: \u00e9t\u00e9\r\nNext week\r\n");
}

TEST_F(NoteEditorTest, ATypedCategoryIsCreatedOrTheFailureKeepsTheWindowOpen)
{
    const int id = addNote("Plans", "text");
    {
        QWidget& editor = edit(FT_Notes, id);
        typeInto(editor, "cmbCategory", "Garden");
        click(editor, "cmdOK");
        EXPECT_EQ(session->GetNote(id)->CategoryID(), session->GetCategoryID4Name("Garden"));
    }
    QWidget& editor = edit(FT_Notes, id);
    const QPointer<QWidget> alive = &editor;
    typeInto(editor, "txtText", "text that must not be lost");
    typeInto(editor, "cmbCategory", "Kitchen");
    session->SetUserRights(userRight::dataViewer);
    prompts.expect("105");
    click(editor, "cmdOK");
    ASSERT_TRUE(alive && alive->isVisible());
    EXPECT_EQ(child<QPlainTextEdit>(editor, "txtText").toPlainText(), "text that must not be lost");

    session->SetAdministratorRights();
    click(editor, "cmdOK");
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(session->GetNote(id)->Text(), "text that must not be lost");
}

TEST_F(NoteEditorTest, TheTextWrapsAtWordsWithoutAHorizontalScrollBar)
{
    QWidget& editor = edit(FT_Notes, addNote("Plans", QString("word ").repeated(400)));
    editor.resize(500, 400);
    settle();
    const auto& text = child<QPlainTextEdit>(editor, "txtText");
    EXPECT_EQ(text.horizontalScrollBar()->maximum(), 0);
    const QTextLayout* layout = text.document()->firstBlock().layout();
    ASSERT_GT(layout->lineCount(), 1);
    for (int line = 1; line < layout->lineCount(); ++line)
        EXPECT_EQ(text.document()->firstBlock().text().at(layout->lineAt(line).textStart() - 1), ' ') << line;
}

} // namespace

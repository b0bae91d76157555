#include "tests/support/ScriptedPrompts.h"

#include "tests/support/Values.h"

#include <QWidget>

namespace {

template <typename Answer>
Answer takeNext(std::deque<Answer>& queue, const QString& prompt)
{
    if (queue.empty()) {
        ADD_FAILURE() << "unexpected prompt: " << qUtf8Printable(prompt);
        return {};
    }
    // Moving out of the front and then popping it trips a false warning of GCC 12 about optional texts.
    Answer answer;
    std::swap(answer, queue.front());
    queue.pop_front();
    return answer;
}

} // namespace

ScriptedPrompts::ScriptedPrompts()
{
    prompt::redirect(this);
}

ScriptedPrompts::~ScriptedPrompts()
{
    prompt::redirect(nullptr);
    for (const Expected& expected : mExpected)
        ADD_FAILURE() << "no message box said: " << qUtf8Printable(expected.text);
    EXPECT_EQ(mFiles.size() + mColors.size() + mFonts.size(), 0u) << "an expected dialog never opened";
}

void ScriptedPrompts::expect(const QString& text, QMessageBox::StandardButton answer, std::function<void()> whileOpen)
{
    mExpected.push_back({text, answer, std::move(whileOpen)});
}

QMessageBox::StandardButton ScriptedPrompts::show(QWidget* parent, const Message& message)
{
    mShown.push_back(message);
    mOwners.push_back(parent ? parent->window() : nullptr);
    const Expected expected = takeNext(mExpected, message.text);
    if (expected.answer == QMessageBox::NoButton)
        return QMessageBox::Cancel;

    EXPECT_THAT(message.text, HasText(expected.text));
    EXPECT_TRUE(message.buttons & expected.answer) << "no such button in: " << qUtf8Printable(message.text);
    if (expected.whileOpen)
        expected.whileOpen();
    return expected.answer;
}

std::optional<QString> ScriptedPrompts::chooseFile(QWidget*, FileMode, const FileRequest& request)
{
    mLastFileRequest = request;
    return takeNext(mFiles, "file dialog " + request.title);
}

std::optional<QColor> ScriptedPrompts::chooseColor(QWidget*, const QColor&)
{
    return takeNext(mColors, "colour dialog");
}

std::optional<QFont> ScriptedPrompts::chooseFont(QWidget*, const QFont&)
{
    return takeNext(mFonts, "font dialog");
}

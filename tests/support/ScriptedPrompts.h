#pragma once

#include "zudu/common/Prompts.h"

#include <deque>
#include <functional>
#include <vector>

/// Answers the program's message boxes and common dialogs for as long as it lives, in the order queued.
///
/// A prompt that was not expected fails the test, and so does an expected one that never came.
class ScriptedPrompts : public Prompter {
public:
    ScriptedPrompts();
    ~ScriptedPrompts() override;

    /// Expects a box whose text contains `text`. `whileOpen` runs before it is answered.
    void expect(const QString& text, QMessageBox::StandardButton answer = QMessageBox::Ok,
                std::function<void()> whileOpen = {});
    /// For these three, no value stands for Cancel.
    void answerFile(std::optional<QString> path) { mFiles.push_back(std::move(path)); }
    void answerColor(std::optional<QColor> color) { mColors.push_back(color); }
    void answerFont(std::optional<QFont> font) { mFonts.push_back(std::move(font)); }

    const std::vector<Message>& shown() const { return mShown; }
    /// The window that each shown box belonged to, and that the keyboard goes back to once it closes.
    const std::vector<const QWidget*>& owners() const { return mOwners; }
    const FileRequest& lastFileRequest() const { return mLastFileRequest; }

private:
    struct Expected {
        QString text;
        QMessageBox::StandardButton answer = QMessageBox::NoButton;
        std::function<void()> whileOpen;
    };

    QMessageBox::StandardButton show(QWidget*, const Message& message) override;
    std::optional<QString> chooseFile(QWidget*, FileMode, const FileRequest& request) override;
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override;
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override;

    std::deque<Expected> mExpected;
    std::deque<std::optional<QString>> mFiles;
    std::deque<std::optional<QColor>> mColors;
    std::deque<std::optional<QFont>> mFonts;
    std::vector<Message> mShown;
    std::vector<const QWidget*> mOwners;
    FileRequest mLastFileRequest;
};

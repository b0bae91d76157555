#pragma once

// The program's error box, and the guard that keeps exceptions out of Qt's event loop.

#include "platform/base/Error.h"

#include <QString>

#include <utility>

class QWidget;

/// A failure whose text is complete, and is shown as it stands: a plain sentence or the session's error text.
class Failure : public Error {
public:
    explicit Failure(const QString& text) : Error(0, text) {}
};

/// The title "Error", or none, becomes the product's name.
void ShowErrorMessage(QWidget* parent, const QString& message, const QString& title = {});

/// The text for the exception being handled: a Failure's own, else "[procedure] Error: number - description".
QString currentErrorText(const QString& procedure);

/// Runs `action`, shows whatever it throws in the error box, and tells whether it went through.
template <typename Action>
bool guarded(QWidget* parent, const QString& procedure, Action&& action, const QString& title = {})
{
    QString text;
    try {
        std::forward<Action>(action)();
        return true;
    } catch (...) {
        text = currentErrorText(procedure);
    }
    ShowErrorMessage(parent, text, title);
    return false;
}

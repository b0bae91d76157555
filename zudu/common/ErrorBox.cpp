#include "zudu/common/ErrorBox.h"

#include "zudu/common/Prompts.h"

void ShowErrorMessage(QWidget* parent, const QString& message, const QString& title)
{
    prompt::warn(parent, message, title == u"Error" ? QString() : title);
}

QString currentErrorText(const QString& procedure)
{
    try {
        throw;
    } catch (const Failure& failure) {
        return failure.description();
    } catch (...) {
        return Error::current().text(procedure);
    }
}

#include "zudu/editors/ChangeQuestion.h"

#include "zudu/common/Prompts.h"

#include <QWidget>

bool choosesStoredVersion(QWidget* window)
{
    const Message question = {
        .text = "The data was modified. Do you want to abandon your changes and load current data or you want to keep "
                "your data?",
        .title = "Data changed for " + window->windowTitle(),
        .buttons = QMessageBox::Ok | QMessageBox::Cancel,
    };
    return prompt::show(window, question) == QMessageBox::Ok;
}

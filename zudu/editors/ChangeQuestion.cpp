#include "zudu/editors/ChangeQuestion.h"

#include "zudu/common/Prompts.h"

bool choosesStoredVersion(QWidget* parent, const QString& caption)
{
    const Message question = {
        .text = "The data was modified. Do you want to abandon your changes and load current data or you want to keep "
                "your data?",
        .title = "Data changed for " + caption,
        .buttons = QMessageBox::Ok | QMessageBox::Cancel,
    };
    return prompt::show(parent, question) == QMessageBox::Ok;
}

#include "zudu/printing/Spooling.h"

#include "ZuduComponents/session/CSession.h"
#include "platform/database/Connection.h"
#include "platform/desktop/PrintJob.h"
#include "zudu/common/Globals.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Widgets.h"

#include <QDir>
#include <QStandardPaths>

namespace {

std::optional<QString> askForFile(const QString& title)
{
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString proposed = (documents.exists() ? documents : QDir::home()).filePath(title + ".pdf");
    return prompt::saveFile(nullptr, {"Print to PDF File", "PDF files (*.pdf)", proposed, "pdf"});
}

} // namespace

void spool(PrintJob job)
{
    if (job.title.isEmpty())
        job.title = productName;
    if (Printers::current().needsFileName()) {
        const std::optional<QString> file = askForFile(job.title);
        if (!file)
            return;
        job.file = *file;
    }
    // A file holds the data as much as the database does.
    if (gobjSession && gobjSession->IsConnected())
        job.fileMode = gobjSession->database().copyMode();
    const BusyPointer busy;
    job.print();
}

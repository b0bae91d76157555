#include "zudu/telephony/frmFaxer.h"

#include "ZuduComponents/records/CNote.h"
#include "platform/desktop/Printers.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Widgets.h"
#include "zudu/printing/Printout.h"
#include "zudu/printing/clsPrintDocument.h"
#include "zudu/printing/engine/Markup.h"

#include <QHBoxLayout>
#include <QListWidget>

#include <climits>

namespace {

/// Makes the current printer, with its settings, current again when it goes.
class KeepCurrentPrinter {
public:
    ~KeepCurrentPrinter()
    {
        Printers::makeCurrent(mPrinter);
        Printers::setSettings(mSettings);
    }

private:
    Printer mPrinter = Printers::current();
    PrinterSettings mSettings = Printers::settings();
};

} // namespace

QString faxText(const CNote& note)
{
    return note.Title() + "\r\n\r\n" + note.Text();
}

void sendFax(const QString& text, const std::optional<QString>& device)
{
    const QList<Printer> printers = Printers::installed();
    if (printers.isEmpty())
        throw Failure("No printer is installed, so the fax cannot be sent.");

    const KeepCurrentPrinter keep;
    if (device) {
        for (const Printer& printer : printers) {
            if (printer.name.trimmed() == device->trimmed())
                Printers::makeCurrent(printer);
        }
    }
    clsPrintDocument document;
    document.setTitle("Fax");
    document.AddText(escapeMarkup(text), valuesStyle());
    document.PrintDoc(1, INT_MAX);
}

frmFaxer::frmFaxer(QString text, QWidget* parent)
    : QDialog(parent), mText(std::move(text)), mPrinters(named<QListWidget>("List1"))
{
    setObjectName("frmFaxer");
    setWindowTitle("Send Fax");

    mPrinters->setAccessibleName("Printers");
    for (const Printer& printer : Printers::installed())
        (new QListWidgetItem(plainCaption(printer.name), mPrinters))->setData(Qt::UserRole, printer.name);
    mPrinters->setCurrentRow(-1);

    auto* buttons = new QDialogButtonBox(Qt::Vertical);
    connect(addButton(buttons, "Command1", "&Use this Device to Send Fax"), &QPushButton::clicked, this,
            [this] { guarded(this, "Command1_Click", [this] { send(); }); });
    connect(addButton(buttons, "Command2", "&Close", QDialogButtonBox::RejectRole), &QPushButton::clicked, this,
            &QDialog::reject);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(mPrinters, 1);
    layout->addWidget(buttons);
    resize(sizeHint().expandedTo({480, 240}));
}

void frmFaxer::faxNote(int noteID, QWidget* parent)
{
    const auto note = std::static_pointer_cast<CNote>(loadItem(FT_Notes, noteID));
    frmFaxer(faxText(*note), parent).exec();
}

void frmFaxer::send()
{
    std::optional<QString> device;
    if (const QListWidgetItem* chosen = mPrinters->currentItem(); chosen && chosen->isSelected())
        device = chosen->data(Qt::UserRole).toString();
    sendFax(mText, device);
}

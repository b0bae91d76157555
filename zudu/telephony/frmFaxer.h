#pragma once

#include <QDialog>

#include <optional>

class CNote;
class QListWidget;

/// What a fax of the note says: its title, an empty line, and its text.
QString faxText(const CNote& note);

/// Prints `text` on the installed printer named `device` (compared without surrounding blanks), or on the current
/// printer when no device is named, as one document; the device's driver does the faxing. The current printer is the
/// same afterwards as before, also after a failure. A failure, and having no printer installed, is an Error.
void sendFax(const QString& text, const std::optional<QString>& device);

/// Lists the installed printers and sends the text on the chosen one, as often as the user asks. A failed send is
/// shown, and the window stays open.
class frmFaxer : public QDialog {
public:
    frmFaxer(QString text, QWidget* parent);

    /// Loads the note and shows the window for it; a note that cannot be loaded is an Error.
    static void faxNote(int noteID, QWidget* parent);

private:
    void send();

    QString mText;
    QListWidget* mPrinters;
};

#pragma once

// Message boxes and the common dialogs. Every one of the program goes through here, so that tests can answer them.

#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QString>

#include <optional>

inline const QString productName = "Kestrova";
inline const QString textFileFilter = "Text Files (*.txt);;All Files (*)";

/// A message box. Its text is shown as plain text; an empty title is the product's name.
struct Message {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton; ///< none: OK or Yes
};

/// An open or save dialog.
struct FileRequest {
    QString title;
    QString filter;        ///< in Qt's form: "Text files (*.txt);;All files (*)"
    QString start;         ///< a folder, or a file to propose
    QString defaultSuffix; ///< added to a name typed without one
    bool confirmOverwrite = true;
    bool programsOnly = false; ///< lists only the files that may be run, and folders
};

/// What shows the prompts. The default one uses the desktop's dialogs.
class Prompter {
public:
    enum class FileMode { Open, Save };

    virtual ~Prompter() = default;
    virtual QMessageBox::StandardButton show(QWidget* parent, const Message& message);
    virtual std::optional<QString> chooseFile(QWidget* parent, FileMode mode, const FileRequest& request);
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial);
    virtual std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial);
};

/// All of these are modal. A null parent means the active window; an empty result means Cancel.
namespace prompt {

QMessageBox::StandardButton show(QWidget* parent, Message message);
void inform(QWidget* parent, const QString& text, const QString& title = {});
void warn(QWidget* parent, const QString& text, const QString& title = {});
/// Asks Yes or No.
bool confirm(QWidget* parent, const QString& text, const QString& title = {});
/// Asks Yes, No or Cancel.
QMessageBox::StandardButton ask(QWidget* parent, const QString& text, const QString& title = {});
/// Asks whether the existing file may be overwritten, with No preselected.
bool confirmOverwrite(QWidget* parent, const QString& path);

std::optional<QString> openFile(QWidget* parent, const FileRequest& request);
std::optional<QString> saveFile(QWidget* parent, const FileRequest& request);
std::optional<QColor> color(QWidget* parent, const QColor& initial);
std::optional<QFont> font(QWidget* parent, const QFont& initial);

/// Hands all prompts to `prompter`; null goes back to the desktop's dialogs.
void redirect(Prompter* prompter);

} // namespace prompt

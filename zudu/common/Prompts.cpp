#include "zudu/common/Prompts.h"

#include "platform/base/ProtectedFiles.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QTreeView>

namespace {

Prompter* redirected = nullptr;

Prompter& prompter()
{
    static Prompter desktop;
    return redirected ? *redirected : desktop;
}

/// Shows the normal pointer while a prompt interrupts busy work.
struct NormalPointer {
    NormalPointer() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~NormalPointer() { QApplication::restoreOverrideCursor(); }
};

QWidget* ownerFor(QWidget* parent)
{
    return parent ? parent : QApplication::activeWindow();
}

} // namespace

QMessageBox::StandardButton Prompter::show(QWidget* parent, const Message& message)
{
    const NormalPointer pointer;
    QMessageBox box(message.icon, message.title, message.text, message.buttons, ownerFor(parent));
    box.setTextFormat(Qt::PlainText);
    for (const auto button : {QMessageBox::Ok, QMessageBox::Yes, message.defaultButton})
        if (message.buttons & button)
            box.setDefaultButton(button);
    return QMessageBox::StandardButton(box.exec());
}

namespace {

/// A file dialog's view of the files that may be run, and of the folders.
class ProgramsAndFolders : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files)
            return true;
        const QFileInfo file = files->fileInfo(files->index(row, 0, parent));
        return file.isDir() || file.isExecutable();
    }

    /// Folders before files, as the dialog has them without this view.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files && files->isDir(left) != files->isDir(right))
            return files->isDir(left) == (sortOrder() == Qt::AscendingOrder);
        return QSortFilterProxyModel::lessThan(left, right);
    }
};

} // namespace

std::optional<QString> Prompter::chooseFile(QWidget* parent, FileMode mode, const FileRequest& request)
{
    QFileDialog dialog(ownerFor(parent), request.title, request.start, request.filter);
    dialog.setObjectName("dlgFile");
    dialog.setAcceptMode(mode == FileMode::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(mode == FileMode::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (request.programsOnly) {
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setProxyModel(new ProgramsAndFolders(&dialog));
        // Wide enough for the size, type and date columns of the detail view.
        const QFontMetrics metrics = dialog.fontMetrics();
        dialog.resize(dialog.sizeHint().expandedTo({metrics.averageCharWidth() * 130, metrics.lineSpacing() * 30}));
        if (auto* details = dialog.findChild<QTreeView*>()) {
            const int widths[] = {14, 22, 24}; // Size, type, date, in characters.
            for (int column = 1; column <= 3; ++column)
                details->header()->resizeSection(column, metrics.averageCharWidth() * widths[column - 1]);
        }
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QString chosen = dialog.selectedFiles().value(0);
    // The dialog asks about a file that is there, and not about the target of a link that leads to nowhere.
    if (mode == FileMode::Save && request.confirmOverwrite && QFileInfo(chosen).isSymLink() &&
        !QFileInfo::exists(chosen) && !prompt::confirmOverwrite(parent, chosen))
        return {};
    return chosen;
}

std::optional<QColor> Prompter::chooseColor(QWidget* parent, const QColor& initial)
{
    const QColor color = QColorDialog::getColor(initial, ownerFor(parent));
    return color.isValid() ? std::optional(color) : std::nullopt;
}

std::optional<QFont> Prompter::chooseFont(QWidget* parent, const QFont& initial)
{
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, initial, ownerFor(parent));
    return chosen ? std::optional(font) : std::nullopt;
}

namespace prompt {

QMessageBox::StandardButton show(QWidget* parent, Message message)
{
    if (message.title.isEmpty())
        message.title = productName;
    return prompter().show(parent, message);
}

void inform(QWidget* parent, const QString& text, const QString& title)
{
    show(parent, {text, title, QMessageBox::Information});
}

void warn(QWidget* parent, const QString& text, const QString& title)
{
    show(parent, {text, title, QMessageBox::Warning});
}

bool confirm(QWidget* parent, const QString& text, const QString& title)
{
    return show(parent, {text, title, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}) == QMessageBox::Yes;
}

QMessageBox::StandardButton ask(QWidget* parent, const QString& text, const QString& title)
{
    return show(parent, {text, title, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel});
}

bool confirmOverwrite(QWidget* parent, const QString& path)
{
    // A link that leads to nowhere would have its target written in a folder that may be nowhere near the one named.
    QString text = "File '" + path + "' already exists. Do you want to overwrite it?";
    if (QFileInfo(path).isSymLink())
        text = QFileInfo::exists(path) ? "File '" + path + "' already exists, as a link to '" + reachedPath(path) +
                                             "'. Do you want to overwrite that file?"
                                       : "File '" + path + "' is a link to '" + reachedPath(path) +
                                             "', which does not exist. Do you want to write that file?";
    return show(parent, {text, {}, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) ==
           QMessageBox::Yes;
}

std::optional<QString> openFile(QWidget* parent, const FileRequest& request)
{
    return prompter().chooseFile(parent, Prompter::FileMode::Open, request);
}

std::optional<QString> saveFile(QWidget* parent, const FileRequest& request)
{
    return prompter().chooseFile(parent, Prompter::FileMode::Save, request);
}

std::optional<QColor> color(QWidget* parent, const QColor& initial)
{
    return prompter().chooseColor(parent, initial);
}

std::optional<QFont> font(QWidget* parent, const QFont& initial)
{
    return prompter().chooseFont(parent, initial);
}

void redirect(Prompter* prompter)
{
    redirected = prompter;
}

} // namespace prompt

#pragma once

#include <QDialog>

class QFormLayout;
class Record;

/// A modal form over one record. OK saves it, Cancel does not, and the title bar asks; a failure keeps the dialog open.
/// When someone else has changed the record meanwhile, the user chooses: their own version, saved over it, or the
/// stored one, which the record then holds, and the dialog closes unsaved.
///
/// The result is Accepted exactly when the record was saved. The record must outlive the dialog.
class RecordDialog : public QDialog {
public:
    void accept() override;

protected:
    RecordDialog(const QString& name, const QString& title, Record& record, QWidget* parent);

    QFormLayout* form() const { return mForm; }
    /// Call it once the form is filled, so that the buttons come last in the tab order.
    void addButtons(const QString& ok = "&OK", const QString& cancel = "&Cancel");

    /// Throws a Failure for entries that cannot be stored.
    virtual void UpdateObjectFromControls() = 0;
    /// Runs just before the record is saved. It stops that by throwing, or by returning false after telling the user.
    virtual bool mayBeSaved() { return true; }

    void closeEvent(QCloseEvent* event) override;

private:
    void finish(bool askFirst);
    void save();

    Record& mRecord;
    QFormLayout* mForm;
};

#include "zudu/editors/RecordDialog.h"

#include "ZuduComponents/records/Record.h"
#include "ZuduComponents/session/CSession.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Loading.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Widgets.h"
#include "zudu/editors/ChangeQuestion.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QVBoxLayout>

RecordDialog::RecordDialog(const QString& name, const QString& title, Record& record, QWidget* parent)
    : QDialog(parent), mRecord(record), mForm(new QFormLayout)
{
    setObjectName(name);
    setWindowTitle(title);
    mForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addStrut(fontMetrics().averageCharWidth() * 56);
    layout->addLayout(mForm);
    layout->addSpacing(6);
}

void RecordDialog::addButtons(const QString& ok, const QString& cancel)
{
    layout()->addWidget(okCancelButtons(this, ok, cancel));
}

void RecordDialog::accept()
{
    finish(false);
}

void RecordDialog::closeEvent(QCloseEvent* event)
{
    if (isVisible())
        finish(true);
    event->setAccepted(!isVisible());
}

void RecordDialog::finish(bool askFirst)
{
    guarded(this, "UpdateObjectFromControls", [&] {
        UpdateObjectFromControls();
        auto answer = QMessageBox::No;
        if (mRecord.IsNew() || mRecord.IsModified())
            answer = askFirst ? prompt::ask(this, "Do you want to save it?") : QMessageBox::Yes;
        if (answer == QMessageBox::Yes)
            save();
        else if (answer == QMessageBox::No)
            reject();
    });
}

void RecordDialog::save()
{
    if (!mayBeSaved())
        return;
    if (!mRecord.Save()) {
        if (!failedAsChangedMeanwhile(*mRecord.Session()))
            throw sessionFailure();
        if (choosesStoredVersion(this, windowTitle())) {
            checkSession(mRecord.Refresh());
            reject();
            return;
        }
        checkSession(mRecord.Save(IfChanged::Overwrite));
    }
    QDialog::accept();
}

#include "zudu/tools/frmRunApplication.h"

#include "platform/desktop/Launch.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QUrl>

namespace {

bool start(const QString& target, WindowSize size)
{
    if (startProgram(target, {}, size))
        return true;
    return (QFileInfo::exists(target) ? openFile(target) : openAddress(QUrl(target))) == LaunchResult::Started;
}

} // namespace

frmRunApplication::frmRunApplication()
    : mPaths(named<QComboBox>("cmbPaths")), mMaximized(named<QCheckBox>("ckMaximized", "Run Maximized"))
{
    setObjectName("frmRunApplication");
    setWindowTitle("Run Application");

    mPaths->setEditable(true);
    mPaths->setInsertPolicy(QComboBox::NoInsert);
    mPaths->setCompleter(nullptr);
    mPaths->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    mPaths->setMinimumContentsLength(26);
    mPaths->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    mPaths->addItems(RunHistory);

    auto* browseButton = named<QPushButton>("cmdBrowse", "&Browse");
    connect(browseButton, &QPushButton::clicked, this, &frmRunApplication::browse);

    auto* buttons = new QDialogButtonBox;
    addButton(buttons, "cmdRun", "&Run", QDialogButtonBox::AcceptRole);
    addButton(buttons, "cmdClose", "&Close", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmRunApplication::run);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelFor(mPaths, "&Program or document:"));
    layout->addLayout(row({mPaths, browseButton}));
    layout->addWidget(mMaximized);
    layout->addStretch();
    layout->addWidget(buttons);
}

void frmRunApplication::browse()
{
    // Programs have no ending of their own, so they are told by the right to run them.
    const FileRequest request{
        .title = "Select Application ", .filter = "Programs (*)", .start = "/usr/bin", .programsOnly = true};
    if (const std::optional<QString> path = prompt::openFile(this, request)) {
        mPaths->setEditText(*path);
        mPaths->setFocus();
    }
}

void frmRunApplication::run()
{
    const QString target = mPaths->currentText();
    if (target.isEmpty())
        return;
    if (!start(target, mMaximized->isChecked() ? WindowSize::Maximized : WindowSize::Normal))
        ShowErrorMessage(this, "Cannot run this executable!");
    else if (!RunHistory.contains(target))
        RunHistory.append(target);
}

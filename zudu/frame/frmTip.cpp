#include "zudu/frame/frmTip.h"

#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Icons.h"
#include "zudu/common/Settings.h"
#include "zudu/common/Widgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>

namespace {

/// A file with a single tip never yields another one.
constexpr int mostDraws = 50;

} // namespace

QString frmTip::tipsPath()
{
    return shippedFile("tips.txt");
}

frmTip::frmTip(const QString& path)
{
    try {
        mFile.SetFileName(path);
    } catch (const Error&) {
        throw Failure("Error opening tips file.Cannot open file " + path + '.');
    }
    const clsTip firstTip = drawTip();

    setObjectName("frmTip");
    setWindowTitle("Tip");

    mStartTips = named<QCheckBox>("chkStartTips", "Show Tips at Start");
    mStartTips->setChecked(setting::StartupTips());

    auto* buttons = new QDialogButtonBox;
    QPushButton* next = addButton(buttons, "cmdNext", "&Next", QDialogButtonBox::AcceptRole);
    addButton(buttons, "cmdClose", "&Close", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (!guarded(this, "cmdNext_Click", [this] { showNextTip(); }))
            reject();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createTipPanel(), 1);
    layout->addLayout(row({mStartTips, nullptr, buttons}));
    // Its size is the tip's; a window that could be resized would carry the window manager's resize bar below it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    next->setFocus();
    showTip(firstTip);
}

void frmTip::done(int result)
{
    guarded(this, "Form_Unload", [this] { setting::StartupTips.set(mStartTips->isChecked()); });
    QDialog::done(result);
}

QWidget* frmTip::createTipPanel()
{
    auto* icon = new QLabel;
    icon->setPixmap(themeIcon("help-hint").pixmap(48));

    mTitle = plainLabel("lblTitle");
    mTitle->setWordWrap(true);
    QFont bold;
    bold.setBold(true);
    mTitle->setFont(bold);

    mText = plainLabel("lblText");
    mText->setWordWrap(true);
    mText->setAlignment(Qt::AlignTop);
    mText->setMinimumSize(fontMetrics().averageCharWidth() * 54, fontMetrics().lineSpacing() * 6);

    auto* panel = new QFrame;
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setBackgroundRole(QPalette::Base);
    panel->setAutoFillBackground(true);
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(mTitle, 0, 1);
    layout->addWidget(mText, 1, 1);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(1, 1);
    return panel;
}

clsTip frmTip::drawTip() const
{
    try {
        return mFile.GetTip();
    } catch (const Error&) {
        throw Failure("Error reading tip.");
    }
}

void frmTip::showTip(const clsTip& tip)
{
    mShown = tip;
    mTitle->setText(tip.Title);
    mText->setText(withLineEnds(tip.Text, "\n").trimmed());
}

void frmTip::showNextTip()
{
    for (int draw = 0; draw < mostDraws; ++draw) {
        if (const clsTip tip = drawTip(); tip != mShown) {
            showTip(tip);
            return;
        }
    }
}

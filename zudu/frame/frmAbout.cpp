#include "zudu/frame/frmAbout.h"

#include "platform/desktop/Launch.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Icons.h"
#include "zudu/common/Launching.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/Widgets.h"
#include "zudu/frame/Maker.h"

#include <QFrame>
#include <QGridLayout>

namespace {

struct Program {
    QString name;
    QStringList arguments;
};

const Program systemInformationPrograms[] = {
    {"kinfocenter"}, {"hardinfo2"}, {"hardinfo"}, {"xfce4-about"}, {"gnome-control-center", {"info-overview"}},
};

QLabel* createHeading()
{
    QLabel* heading = plainLabel("lblTitle", productName);
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 1.8);
    font.setBold(true);
    heading->setFont(font);
    return heading;
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmAbout");
    setWindowTitle("About");

    auto* icon = named<QLabel>("picIcon");
    icon->setPixmap(programIcon().pixmap(72));

    auto* rule = new QFrame;
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    QLabel* disclaimer = plainLabel("lblDisclaimer", "This program is protected by copyright. It may be reproduced and "
                                                     "distributed only as its license allows.");
    disclaimer->setWordWrap(true);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = addButton(buttons, "cmdOK", "OK", QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(addButton(buttons, "cmdSysInfo", "&System Info..."), &QPushButton::clicked, this,
            [this] { guarded(this, "StartSysInfo", StartSysInfo); });

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(10);
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addLayout(createTexts(), 0, 1);
    layout->addWidget(rule, 1, 0, 1, 2);
    layout->addWidget(disclaimer, 2, 0, 1, 2);
    layout->addWidget(buttons, 3, 0, 1, 2);
    ok->setFocus();
}

void frmAbout::StartSysInfo()
{
    for (const Program& program : systemInformationPrograms) {
        if (startProgram(program.name, program.arguments))
            return;
    }
    throw Error(1000, "System Information Is Unavailable At This Time");
}

QLayout* frmAbout::createTexts()
{
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(createHeading());
    texts->addWidget(plainLabel("lblVersion", "Version " + QApplication::applicationVersion()));
    texts->addSpacing(8);
    texts->addWidget(plainLabel("lblDescription", "Your calendar, contacts, tasks, notes and alarms in one place."));
    texts->addWidget(plainLabel("Label1", "Copyright © the Kestrova authors"));
    texts->addSpacing(8);
    texts->addWidget(createLink("lblWeb", "Click Here to Visit Our Web Site: ", maker::webAddress(), OpenWebPage));
    texts->addWidget(createLink("lblEMail", "E-Mail: ", maker::mailAddress(),
                                [](const QString& address) { CreateEmailMessage({.to = address}); }));
    return texts;
}

QWidget* frmAbout::createLink(const QString& name, const QString& caption, const QString& address,
                              void (*follow)(const QString& address))
{
    auto* label = named<QLabel>(name, QString("<a href='#'>%1</a>").arg((caption + address).toHtmlEscaped()));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Reached by Tab, Return follows the link; a click leaves the keyboard where it was, so Return then presses OK.
    label->setFocusPolicy(Qt::TabFocus);
    connect(label, &QLabel::linkActivated, this,
            [=, this] { guarded(this, name + "_Click", [&] { follow(address); }); });
    return label;
}

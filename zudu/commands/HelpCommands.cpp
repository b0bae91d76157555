#include "zudu/commands/HelpCommands.h"

#include "platform/base/Paths.h"
#include "platform/desktop/HelpViewer.h"
#include "platform/desktop/Launch.h"
#include "zudu/common/ErrorBox.h"
#include "zudu/common/Launching.h"
#include "zudu/common/Prompts.h"
#include "zudu/common/SharedWindow.h"
#include "zudu/frame/Maker.h"
#include "zudu/frame/frmAbout.h"
#include "zudu/frame/frmTip.h"

#include <QCoreApplication>
#include <QFile>

namespace {

void showHelp(HelpViewer::Tab tab)
{
    showSharedWindow<HelpViewer>(shippedFile("manual")).showTab(tab);
}

void showTip()
{
    if (!QFile::exists(frmTip::tipsPath()))
        throw Failure("Cannot open tips file");
    showSharedWindow<frmTip>();
}

void startUpdater()
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QString updater = folder + "/AutoUpdate";
    if (!QFile::exists(updater))
        throw Error(errorNumber::fileNotFound, "There is no update program (AutoUpdate) in " + folder);
    if (!startProgram(updater))
        throw Error(errorNumber::permissionDenied, "Cannot start " + updater);
}

} // namespace

HelpCommands::HelpCommands(Actions& actions, Workspace& workspace) : CommandGroup(actions, workspace)
{
    bind(ActionId("mnuHelpFile0"), [] { showHelp(HelpViewer::Tab::Contents); });
    bind(ActionId("mnuHelpFile1"), [] { showHelp(HelpViewer::Tab::Index); });
    bind(ActionId("mnuHelpFile2"), [] { showHelp(HelpViewer::Tab::Search); });
    bind(ActionId("mnuHelpFile3"), &HelpCommands::update);
    bind(ActionId("mnuHelpWebPage"), [] { OpenWebPage(maker::webAddress()); });
    bind(ActionId("mnuHelpEmail"), [] { CreateEmailMessage({.to = maker::mailAddress()}); });
    bind(ActionId("mnuHelpTip"), showTip);
    bind(ActionId("mnuHelpAbout"), [this] { frmAbout(mainWindow()).exec(); });
}

void HelpCommands::update()
{
    const Message notice{
        .text = "This program will now attempt to download any updates to Kestrova.\n"
                "If there updates available and downloaded, please close Kestrova first and then run the updates.",
        .icon = QMessageBox::Information,
        .buttons = QMessageBox::Ok | QMessageBox::Cancel,
    };
    if (prompt::show(mainWindow(), notice) == QMessageBox::Ok)
        guarded(mainWindow(), "mnuHelpUpdateApp_Click", startUpdater);
}

#include "zudu/commands/ToolCommands.h"

#include "zudu/common/Launching.h"
#include "zudu/common/SharedWindow.h"
#include "zudu/telephony/frmPhoneLog.h"
#include "zudu/tools/frmCalculator.h"
#include "zudu/tools/frmRunApplication.h"

ToolCommands::ToolCommands(Actions& actions, Workspace& workspace) : CommandGroup(actions, workspace)
{
    bind(ActionId("mnuToolsCalculator"), [] { showSharedWindow<frmCalculator>(); });
    bind(ActionId("mnuToolsPhoneLog"), [this] { frmPhoneLog(mainWindow()).exec(); });
    bind(ActionId("mnuToolsExternal0"), [] { showSharedWindow<frmRunApplication>(); });
    bind(ActionId("mnuToolsExternal1"), [] { OpenWebPage({}); });
    bind(ActionId("mnuToolsExternal2"), [] { RunDefaultMailClient({}); });
}

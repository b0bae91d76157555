#include "zudu/commands/ToolCommands.h"

#include "zudu/common/Launching.h"
#include "zudu/common/SharedWindow.h"
#include "zudu/telephony/frmPhoneLog.h"
#include "zudu/tools/frmCalculator.h"
#include "zudu/tools/frmRunApplication.h"

ToolCommands::ToolCommands(Actions& actions, Workspace& workspace) : CommandGroup(actions, workspace)
{
    bind("mnuToolsCalculator", [] { showSharedWindow<frmCalculator>(); });
    bind("mnuToolsPhoneLog", [this] { frmPhoneLog(mainWindow()).exec(); });
    bind("mnuToolsExternal0", [] { showSharedWindow<frmRunApplication>(); });
    bind("mnuToolsExternal1", [] { OpenWebPage({}); });
    bind("mnuToolsExternal2", [] { RunDefaultMailClient({}); });
}

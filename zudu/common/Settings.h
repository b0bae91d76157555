#pragma once

// Every setting of the program, with its key, type and default. Stored settings rely on the keys' spelling.

#include "zudu/common/Setting.h"

/// Stored window sizes are in twips.
constexpr int twipsPerPixel = 15;

namespace setting {

using Text = Setting<QString>;
using Integer = Setting<int>;

// New items and item commands
inline const Text CustomField1{"CustomField1", "Custom 1"};
inline const Text CustomField2{"CustomField2", "Custom 2"};
inline const Text TasksCustomField1{"TasksCustomField1", "Custom 1"};
inline const Text TasksCustomField2{"TasksCustomField2", "Custom 2"};
inline const Text DefaultSalutation{"DefaultSalutation", "Dear"};
inline const Text DefaultCity{"DefaultCity"};
inline const Text DefaultState{"DefaultState"};
inline const Text DefaultZip{"DefaultZip"};
inline const Text DefaultAreCode{"DefaultAreCode"};
inline const Text DefaultWorkCity{"DefaultWorkCity"};
inline const Text DefaultWorkState{"DefaultWorkState"};
inline const Text DefaultWorkZip{"DefaultWorkZip"};
inline const Text DefaultWorkAreCode{"DefaultWorkAreCode"};
inline const Flag AutoMoveComplTasks{"AutoMoveComplTasks", true, Flag::TrueFalseInAnyCase};
inline const Flag DeleteConfirmation{"DeleteConfirmation", true};

// Database and login
inline const Text DefaultDatabase{"DefaultDatabase"};
inline const Text LastDatabase{"LastDatabase"};
inline const Text DatabasePassword{"DatabasePassword", "qelvorta3927!"};
inline const Text LastUserName{"LastUserName"};
inline const Text LastUserPwd{"LastUserPwd"};                        ///< a login token, never a password
inline const Integer RefreshInterval{"RefreshInterval", 60};         ///< seconds
inline const Integer ListRefreshInterval{"ListRefreshInterval", 10}; ///< minutes
inline const Flag Ask4DataReload{"Ask4DataReload", true};
inline const Text OutlookFolder{"OutlookFolder"}; ///< empty: Outlook in the local data folder

// Start and exit
inline const Flag ShowInTaskBar{"ShowInTaskBar", true, Flag::TrueFalseInAnyCase};
inline const Flag StartMinimized{"StartMinimized", false};
inline const Flag ShowTodayAtStart{"ShowTodayAtStart", true};
inline const Flag StartupTips{"StartupTips", true};
inline const Flag AskExit{"AskExit", true, Flag::OneZero};

// Main window; lengths are twips
inline const Integer MainLeft{"MainLeft", 1000};
inline const Integer MainTop{"MainTop", 1000};
inline const Integer MainWidth{"MainWidth", 6500};
inline const Integer MainHeight{"MainHeight", 6500};
inline const Integer SlidebarPos{"SlidebarPos", 2000};
inline const Integer LastFolderType{"LastFolderType", 4};
inline const Integer ListViewType{"ListViewType", 3};
inline const Integer CalendarViewType{"CalendarViewType", 3};
inline const Integer RolodexCriteria{"RolodexCriteria", 1};
inline const Integer ToolbarPos{"ToolbarPos", 1};
inline const Integer DefaultView{"DefaultView", -1};
inline const Flag StatusBarVisible{"StatusBarVisible", true, Flag::OneZero};
inline const Flag ToolbarVisible{"ToolbarVisible", true, Flag::OneZero};
inline const Flag DateSelectorVisible{"DateSelectorVisible", true, Flag::OneZero};
inline const Flag CalendarContactsVisible{"CALENDARCONTACTSVISIBLE", true, Flag::OneZero};
inline const SettingFamily<QString> Fields4Lists{"Fields4Lists"};
inline const SettingFamily<QString> Fields4ListsWidth{"Fields4ListsWidth"};

// Planner
inline const Setting<Date> PlannerStart{"PlannerStart"};
inline const Setting<Date> PlannerEnd{"PlannerEnd", Date().addMinutes(23 * 60 + 59)};
inline const Integer PlannerSubinterval{"PlannerSubinterval", 3};
inline const Flag Planner12Hour{"Planner12Hour", true, Flag::TrueFalseInAnyCase};

// Fonts
inline const FontKeys InterfaceFont{"INTERFACE", {"MS Sans Serif", 8}};
inline const FontKeys NoteFont{"NOTE", {"MS Sans Serif", 8}};
inline const FontKeys PrintNameFont{"PRINTN", {"Arial", 12, true}}; ///< field names and titles
inline const FontKeys PrintValueFont{"PrintV", {"Arial", 12}};      ///< field values

// Printing; lengths are inches
inline const Flag PrintHeader{"PrintHeader", true};
inline const Flag PrintFooter{"PrintFooter", true};
inline const Flag PrintUseIndentForFieldValue{"PrintUseIndentForFieldValue", true};
inline const Setting<double> PrintIndentForFieldValue{"PrintIndentForFieldValue", 2};
inline const Setting<double> PrintLeft{"PrintLeft", 0.5};
inline const Setting<double> PrintRight{"PrintRight", 0.5};
inline const Setting<double> PrintTop{"PrintTop", 0.5};
inline const Setting<double> PrintBottom{"PrintBottom", 0.5};

// Envelopes
inline const Text EnvelopeAlignament{"EnvelopeAlignament", "CENTER"};
inline const Text EnvTop{"EnvTop"};
inline const SettingFamily<QString> Return{"Return"};
inline const SettingFamily<QString> RFont{"RFont"};
inline const SettingFamily<double> RFontS{"RFontS"};
inline const SettingFamily<int> RFontC{"RFontC"};
inline const SettingFamily<QString> AFont{"AFont"};
inline const SettingFamily<double> AFontS{"AFontS"};
inline const SettingFamily<int> AFontC{"AFontC"};

// Telephony
inline const Integer ModemComPort{"ModemComPort", 1};
inline const Text ModemDevice{"ModemDevice"}; ///< takes the place of the port number
inline const Text ModemDialPrefix{"ModemDialPrefix"};
inline const Text ModemLongDistancePrefix{"ModemLongDistancePrefix"};
inline const Text ModemLocalAreaCode{"ModemLocalAreaCode"};
inline const Text ModemInitialization{"ModemInitialization"};
inline const Text ModemPhoneType{"ModemPhoneType", "1"}; ///< 0 pulse, 1 tone
inline const Flag CallerID{"CallerID", true};
inline const SettingFamily<QString> LastCall{"LastCall"};
inline const SettingFamily<QString> MemName{"MemName"};
inline const SettingFamily<QString> MemNumber{"MemNumber"};

} // namespace setting

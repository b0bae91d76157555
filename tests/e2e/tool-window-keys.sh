#!/usr/bin/env bash
# A tool window's access keys are its own: in the Matches List, which stands over the main window whose Find menu has
# the same letter, Alt+D presses Display and opens the chosen contact, and no menu of the main window opens.
# Usage: tool-window-keys.sh path/to/zudu
source "$(dirname "$0")/desktop.sh"

start_desktop
start_program "$1"
database=$XDG_DATA_HOME/Zudu/zudu.mdb

press_in "Please Login - Kestrova" Return
window_named Tip >/dev/null
for name in Adams Baker; do
    sqlite3 -cmd ".timeout 5000" "$database" "INSERT INTO Contacts (CNT_FirstName, CNT_LastName, CNT_FolderID)
        SELECT 'Ann', '$name', FLD_ID FROM Folders WHERE FLD_Name = 'Contacts' AND FLD_ParentID = 0"
done
press_in Tip Escape

# Contacts, by typing its name in the tree; Find without criteria lists every contact.
main=$(window_named Kestrova)
xdotool windowactivate --sync "$main"
xdotool mousemove --window "$main" 60 97 click 1
press_keys "$main" C o n t a c t s
sleep 1
press_keys "$main" ctrl+f
press_in "Find Item" Return
window_named "Matches List" >/dev/null
sleep 1
press_in "Matches List" Down
sleep 0.3
press_in "Matches List" alt+d

# Display opens the contact; the Find menu, had it taken the key, would have opened instead.
press_in "Ann, Baker.*" Escape

press_in "Matches List" Escape
press_in "Find Item" Escape
quit_by_keyboard
expect_program_end
echo "passed"

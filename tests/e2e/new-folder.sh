#!/usr/bin/env bash
# A folder made through the real menu and folder dialog is in the file after the program has ended.
# Usage: new-folder.sh path/to/zudu
source "$(dirname "$0")/desktop.sh"

start_desktop
start_program "$1"

press_in "Please Login - Kestrova" Return
window_named Tip >/dev/null

# The Today page shows at the start with the root selected, so the new folder is a top-level one, for contacts unless
# the dialog is told otherwise: File, Folder, New Folder.
press_in Kestrova alt+f f n
type_in Folder "Trips 2031"
press_in Folder Return
quit_by_keyboard
expect_program_end

database=$XDG_DATA_HOME/Zudu/zudu.mdb
expect_equal "the check of the file" "$(sqlite3 "$database" 'PRAGMA integrity_check')" ok
expect_equal "the new folder, its type and its parent" "$(sqlite3 "$database" \
    "SELECT FLD_Type || ' ' || FLD_ParentID FROM Folders WHERE FLD_Name = 'Trips 2031'")" "1 0"
echo "passed"

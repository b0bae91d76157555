#!/usr/bin/env bash
# A folder whose properties are open is deleted from the file by another program; the new name typed and OK pressed,
# the program says that the folder was deleted, writes nothing and keeps the dialog open. Once it is closed, the tree
# no longer holds the folder. Usage: deleted-folder.sh path/to/zudu
source "$(dirname "$0")/desktop.sh"

start_desktop
start_program "$1"
database=$XDG_DATA_HOME/Zudu/zudu.mdb
folders() {
    sqlite3 -cmd ".timeout 5000" "$database" "SELECT count(*) FROM Folders WHERE FLD_Name IN ('Trips', 'Journeys')"
}

press_in "Please Login - Kestrova" Return
window_named Tip >/dev/null
press_in Kestrova alt+f f n
type_in Folder "Trips"
press_in Folder Return
expect_equal "the new folder" "$(folders)" 1

# The root's row lies just below the menu and the toolbar; typing a name there selects and shows that folder.
main=$(window_named Kestrova)
xdotool windowactivate --sync "$main"
xdotool mousemove --window "$main" 60 97 click 1
press_keys "$main" T r i p s
press_keys "$main" alt+f f p
folder=$(window_named Folder)
sqlite3 -cmd ".timeout 5000" "$database" "DELETE FROM Folders WHERE FLD_Name = 'Trips'"

press_keys "$folder" ctrl+a
xdotool type --clearmodifiers --delay 20 "Journeys"
press_keys "$folder" alt+o
# The message box shares the main window's title.
answer_box Kestrova "$main" Return
expect_equal "the folders named Trips or Journeys after OK" "$(folders)" 0
[[ $(xdotool search --onlyvisible --name "^Folder\$" 2>/dev/null | head -n 1) == "$folder" ]] ||
    fail "the folder dialog closed after the failed save"

press_keys "$folder" Escape
# The tree is read again: typing either name finds no folder, so Folder Properties, on the root, opens nothing.
xdotool mousemove --window "$main" 60 97 click 1
press_keys "$main" J o u r n e y s
press_keys "$main" alt+f f p
sleep 1
(($(xdotool search --onlyvisible --name "^(Folder|Kestrova)\$" 2>/dev/null | wc -l) == 1)) ||
    fail "the tree still holds the deleted folder"
quit_by_keyboard
expect_program_end
expect_equal "the folders named Trips or Journeys at the end" "$(folders)" 0
expect_equal "the check of the file" "$(sqlite3 "$database" 'PRAGMA integrity_check')" ok
echo "passed"

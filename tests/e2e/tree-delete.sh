#!/usr/bin/env bash
# The Delete key in the folder tree acts on the folder, however the folder was reached: with a contact selected in the
# list, a click on the shown folder "Contacts" and Delete refuse to delete the protected folder, and the contact stays.
# Usage: tree-delete.sh path/to/zudu
source "$(dirname "$0")/desktop.sh"

start_desktop
start_program "$1"
database=$XDG_DATA_HOME/Zudu/zudu.mdb
contacts() {
    sqlite3 -cmd ".timeout 5000" "$database" "SELECT count(*) FROM Contacts WHERE CNT_LastName = 'Lee'"
}

press_in "Please Login - Kestrova" Return
window_named Tip >/dev/null
sqlite3 -cmd ".timeout 5000" "$database" "INSERT INTO Contacts (CNT_FirstName, CNT_LastName, CNT_FolderID)
    SELECT 'Ann', 'Lee', FLD_ID FROM Folders WHERE FLD_Name = 'Contacts' AND FLD_ParentID = 0"
expect_equal "the contact" "$(contacts)" 1

# The root's row lies just below the menu and the toolbar, Contacts three rows below it; the list's first row lies
# below its header.
main=$(window_named Kestrova)
xdotool windowactivate --sync "$main"
xdotool mousemove --window "$main" 60 97 click 1
press_keys "$main" C o n t a c t s
sleep 1
xdotool mousemove --window "$main" 250 115 click 1
sleep 0.5
xdotool mousemove --window "$main" 80 151 click 1
sleep 0.5
press_keys "$main" Delete

# The folder's refusal shares the main window's title; the items' question is a window of its own.
for _ in $(seq $((wait_limit * 10))); do
    xdotool search --onlyvisible --name "^Delete Confirmation\$" >/dev/null 2>&1 &&
        fail "Delete in the tree asked to delete the selected contact"
    box=$(xdotool search --onlyvisible --name "^Kestrova\$" 2>/dev/null | grep -vx "$main" | head -n 1) || true
    [[ -z $box ]] || break
    sleep 0.1
done
[[ -n $box ]] || fail "Delete in the tree said nothing"
press_keys "$box" Return
expect_equal "the contacts after Delete in the tree" "$(contacts)" 1

quit_by_keyboard
expect_program_end
echo "passed"

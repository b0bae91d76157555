#!/usr/bin/env bash
# Two copies of the program on one file open the same contact. The first changes the first name and saves; the second,
# moments later, changes the last name and saves: it is asked which version to keep, and taking the stored one shows
# the first copy's change. Changed again and kept, its own version is saved over the other. Nothing that either copy
# was told it saved is lost unseen. Usage: two-copies.sh path/to/zudu
source "$(dirname "$0")/desktop.sh"

program=$1
start_desktop
end_test() {
    local status=$?
    [[ -z ${second_pid:-} ]] || kill "$second_pid" 2>/dev/null
    stop_desktop "$status"
}
trap end_test EXIT

database=$XDG_DATA_HOME/Zudu/zudu.mdb
# Two copies write the file, so the look waits for their locks rather than failing with "database is locked".
stored() {
    sqlite3 -cmd ".timeout 5000" "$database" "SELECT CNT_FirstName || ' ' || CNT_LastName FROM Contacts"
}
wait_for_stored() {
    for _ in $(seq $((wait_limit * 10))); do
        [[ $(stored) == "$1" ]] && return
        sleep 0.1
    done
    fail "the file holds \"$(stored)\", not \"$1\""
}

log_in() {
    press_of "$1" "Please Login - Kestrova" Return
    press_of "$1" Tip Escape
}

# Shows the contacts of process $1 and opens the first one.
open_contact() {
    local id
    id=$(window_of "$1" Kestrova)
    xdotool windowactivate --sync "$id"
    # The tree's rows are 18 pixels high at the default font, below the menu, the toolbar and the title.
    xdotool mousemove --window "$id" 60 $((97 + 18 * 3)) click 1
    # The list's first row lies just below its header.
    xdotool mousemove --window "$id" 250 115 click --repeat 2 --delay 80 1
}

# The editor window of process $1 for the contact.
editor_of() {
    first_window "of the contact in process $1" --all --pid "$1" --name "Lovelace"
}

# Replaces the text of the box that has the focus in the editor of process $1, after the keys $2 (none for the first
# name, Tab for the last name), by $3, and presses OK.
change_and_save() {
    local id
    id=$(editor_of "$1")
    press_keys "$id" $2 ctrl+a
    xdotool type --clearmodifiers --delay 20 "$3"
    xdotool key --clearmodifiers alt+o
}

start_program "$program"
first=$program_pid
log_in "$first"
# A contact without a birthday, so that no reminder comes.
id=$(window_of "$first" Kestrova)
xdotool windowactivate --sync "$id"
xdotool mousemove --window "$id" 60 $((97 + 18 * 3)) click 1
press_keys "$id" ctrl+n
id=$(window_of "$first" Contact)
press_keys "$id" A d a Tab L o v e l a c e alt+o
wait_for_stored "Ada Lovelace"

"$program" >"$test_home/second.log" 2>&1 &
second_pid=$!
log_in "$second_pid"

open_contact "$first"
editor_of "$first" >/dev/null
open_contact "$second_pid"
editor_of "$second_pid" >/dev/null

change_and_save "$first" "" Augusta
wait_for_stored "Augusta Lovelace"

change_and_save "$second_pid" Tab King
press_of "$second_pid" "Data changed for .*" Return
# The second copy now shows the stored contact, and has saved nothing.
expect_equal "the contact after the question was answered with OK" "$(stored)" "Augusta Lovelace"
editor_of "$second_pid" >/dev/null

# The first copy changes it again; the second keeps its own version this time.
open_contact "$first"
change_and_save "$first" "" Ada
wait_for_stored "Ada Lovelace"
# The last name's box has kept the focus through the reload.
change_and_save "$second_pid" "" King
press_of "$second_pid" "Data changed for .*" Escape
wait_for_stored "Augusta King"

echo "passed"

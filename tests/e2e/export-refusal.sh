#!/usr/bin/env bash
# An export typed over the open database is refused and leaves the file as it was; one typed over another file asks
# first, and No leaves that file too. Usage: export-refusal.sh path/to/zudu
source "$(dirname "$0")/desktop.sh"

start_desktop
start_program "$1"

press_in "Please Login - Kestrova" Return
press_in Tip Escape

database=$XDG_DATA_HOME/Zudu/zudu.mdb
before=$(sha256sum <"$database")

# The folder tree has the focus, on the root: down to Contacts, then File, Export Current Folder. In the dialog the
# format list has the focus with nothing chosen: the third entry is HTML; then the path, typed through "..".
main=$(window_named Kestrova)
press_keys "$main" Down Down Down
press_in Kestrova alt+f e
dialog=$(window_named Export)
press_keys "$dialog" Down Down Down Tab
type_in Export "$XDG_DATA_HOME/Zudu/../Zudu/zudu.mdb"
press_in Export Return
# The error box has the dialog's title.
answer_box Export "$dialog" Return
expect_equal "the database after the refused export" "$(sha256sum <"$database")" "$before"
expect_equal "the check of the file" "$(sqlite3 "$database" 'PRAGMA integrity_check')" ok

older=$HOME/contacts.htm
echo older >"$older"
press_in Export ctrl+a
type_in Export "$older"
press_in Export Return
# The question has the program's title and No preselected.
answer_box Kestrova "$main" Return
expect_equal "the file after No" "$(cat "$older")" older

press_keys "$dialog" Escape
quit_by_keyboard
expect_program_end
expect_equal "the check of the file at the end" "$(sqlite3 "$database" 'PRAGMA integrity_check')" ok
echo "passed"

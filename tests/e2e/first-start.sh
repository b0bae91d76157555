#!/usr/bin/env bash
# The very first start in an empty home: the local database is made, the administrator logs in by keyboard, and the
# program ends by keyboard; started again, its window lies on the screen. Usage: first-start.sh path/to/zudu
source "$(dirname "$0")/desktop.sh"

start_desktop
start_program "$1"

# The login dialog offers the administrator, who has no password yet.
press_in "Please Login - Kestrova" Return
window_named Tip >/dev/null
quit_by_keyboard
expect_program_end

database=$XDG_DATA_HOME/Zudu/zudu.mdb
[[ -f $database ]] || fail "no local database at $database"
expect_equal "the check of the file" "$(sqlite3 "$database" 'PRAGMA integrity_check')" ok
expect_equal "the top-level folders" "$(sqlite3 "$database" \
    'SELECT group_concat(FLD_Name) FROM (SELECT FLD_Name FROM Folders WHERE FLD_ParentID = 0 ORDER BY FLD_Name)')" \
    "Alarms,Calendar,Contacts,Notes,Tasks"

expect_equal LastDatabase "$(setting LastDatabase)" "$database"
expect_equal LastUserName "$(setting LastUserName)" administrator
expect_equal LastUserPwd "$(setting LastUserPwd)" ""

# The first start opened maximised, and the window closed so kept the size of its inside, to which the desktop adds
# its frame at the next start: the frame lies on the screen.
start_program "$1"
press_in "Please Login - Kestrova" Return
press_in Tip Escape
main=$(window_named Kestrova)
wait_settled "$main"
expect_on_screen "the main window started again" "$main"
quit_by_keyboard
expect_program_end
echo "passed"

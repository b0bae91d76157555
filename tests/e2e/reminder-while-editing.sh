#!/usr/bin/env bash
# The first reminder pop-up that comes while an editor is open lies on the screen, also where the desktop still tells
# the frames of the program's windows as it did while it was building them: no larger than a pixel, at the inside's
# corner. Usage: reminder-while-editing.sh path/to/zudu
source "$(dirname "$0")/desktop.sh"

start_desktop
database=$XDG_DATA_HOME/Zudu/zudu.mdb

# A first start makes the database; an alarm falls due a little after the second has started.
start_once "$1"
sqlite3 "$database" "INSERT INTO Alarms (ALA_FolderID, ALA_Text, ALA_StartDate, ALA_Reminder)
    SELECT FLD_ID, 'Call the plumber', datetime('now', 'localtime', '+20 seconds'), 0 FROM Folders
    WHERE FLD_Type = 6 AND FLD_ParentID = 0"

start_program "$1"
press_in "Please Login - Kestrova" Return
press_in Tip Escape
main=$(window_named Kestrova)
wait_settled "$main"
press_keys "$main" Down Down Down ctrl+n
editor=$(window_named Contact)
wait_settled "$editor"
xdotool search --onlyvisible --name '^Reminder - ' >/dev/null 2>&1 && fail "the pop-up came before the editor"

# The frame that the desktop gives out for the main window and the editor: a pixel at the inside's corner. The program
# reads it as either window moves.
for window in "$main" "$editor"; do
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    xprop -id "$window" -f _NET_FRAME_EXTENTS 32c \
        -set _NET_FRAME_EXTENTS "0,$((2 ** 32 + 1 - WIDTH)),0,$((2 ** 32 + 1 - HEIGHT))"
    xdotool windowmove --sync "$window" $((X + 8)) $((Y + 8)) 2>/dev/null || true
done
sleep 0.5

# The reminders look once a minute.
popup=$(wait_limit=90 window_named "Reminder - .*")
wait_settled "$popup"
expect_on_screen "the pop-up that came while the editor was open" "$popup"

press_keys "$popup" alt+d
press_keys "$editor" Escape
quit_by_keyboard
expect_program_end
echo "passed"

#!/usr/bin/env bash
# Where windows open under a window manager: a message box whose text wraps stands centred over the main window, Find
# and the boxes opened over it and over the import dialog stand centred over their window, the print preview lies
# wholly on the screen, frame included, and the contact editor grows with the font.
# Usage: windows.sh path/to/zudu
source "$(dirname "$0")/desktop.sh"

start_desktop
start_program "$1"

press_in "Please Login - Kestrova" Return
press_in Tip Escape
main=$(window_named Kestrova)

# Ctrl+N on All Events, the first folder under Calendar, is refused with a box of two lines.
press_in Kestrova Down Down Right Down ctrl+n
for _ in $(seq $((wait_limit * 10))); do
    box=$(xdotool getactivewindow)
    [[ $box == "$main" ]] || break
    sleep 0.1
done
sleep 0.5
[[ $box != "$main" ]] || fail "no box refused the new event"
expect_centred_over "the box that refuses a new event" "$box" "$main"
press_keys "$box" Return
# Find opens centred over the main window, and its Add opens the criterion centred over Find. Each time, and the
# window manager may be slow to frame them.
for _ in 1 2 3 4 5; do
    press_in Kestrova ctrl+f
    find=$(window_named "Find Item")
    wait_settled "$find"
    expect_centred_over "Find" "$find" "$main"
    press_keys "$find" alt+a
    criterion=$(window_named Criteria)
    wait_settled "$criterion"
    expect_centred_over "the criterion" "$criterion" "$find"
    press_keys "$criterion" Escape
    press_keys "$find" Escape
done

# Back to Calendar, folded, and down to Notes.
press_in Kestrova Left Left Down Down

preview_on_screen() {
    press_in Kestrova alt+f v
    local preview
    preview=$(window_named "Print Preview")
    sleep 0.5
    expect_on_screen "$1" "$preview"
    press_keys "$preview" Escape
}
preview_on_screen "the preview over the maximised window"

# A contact editor low on the screen, and its preview, which the screen's bottom edge pushes up.
press_in Kestrova Up ctrl+n
editor=$(window_named Contact)
read -r _ _ _ usual_height < <(frame_of "$editor")
xdotool windowmove --sync "$editor" 200 380
press_keys "$editor" alt+f v
preview=$(window_named "Print Preview")
sleep 0.5
expect_on_screen "the preview of a contact editor low on the screen" "$preview"
press_keys "$preview" Escape
press_keys "$editor" Escape
press_in Kestrova Down
wmctrl -i -r "$main" -b remove,maximized_vert,maximized_horz
xdotool windowsize --sync "$main" 900 500
xdotool windowmove --sync "$main" 300 200
preview_on_screen "the preview over a smaller window"

# An import from a file that is not there reports so, and then names the error, each box centred over the import.
press_in Kestrova alt+f i
press_in "Folder Select" C o n
xdotool key --clearmodifiers Return
import=$(window_named "Importing contacts into folder Contacts")
wait_settled "$import"
press_keys "$import" alt+f
xdotool type --clearmodifiers --delay 20 "$HOME/none.csv"
# Enter would pair fields, and Alt+O is also the source list's: a click on OK, at the bottom right, left of Cancel.
eval "$(xdotool getwindowgeometry --shell "$import" | grep -E '^(WIDTH|HEIGHT)=')"
xdotool mousemove --window "$import" $((WIDTH - 137)) $((HEIGHT - 27)) click 1
report=$(window_named "Import report")
wait_settled "$report"
expect_centred_over "the import report" "$report" "$import"
press_keys "$report" Return
error=$(other_window_named Kestrova "$main")
wait_settled "$error"
expect_centred_over "the error of the import" "$error" "$import"
press_keys "$error" Return

quit_by_keyboard
expect_program_end

# At a larger font the contact editor grows with its page, where a window that Qt sizes by itself stops at two
# thirds of the screen.
QT_FONT_DPI=128 start_program "$1"
press_in "Please Login - Kestrova" Return
press_in Tip Escape
press_in Kestrova Down Down Down ctrl+n
editor=$(window_named Contact)
sleep 0.5
read -r _ _ _ larger_height < <(frame_of "$editor")
((larger_height * 5 >= usual_height * 6)) ||
    fail "at a larger font the contact editor is $larger_height high, at the usual one $usual_height"
expect_on_screen "the contact editor at a larger font" "$editor"
press_keys "$editor" Escape
quit_by_keyboard
expect_program_end
echo "passed"

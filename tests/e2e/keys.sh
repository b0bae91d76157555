#!/usr/bin/env bash
# Keys go where the person is looking, on a database full enough that windows take a while to open: a shown menu's
# access key opens it at every press, however many hidden menus share its letter; what is typed into the day view
# while the new event's window opens goes into that one window, in order; and when that window closes, the keyboard
# goes back to the main window, not to a reminder pop-up. Usage: keys.sh path/to/zudu path/to/kestrova-bench
source "$(dirname "$0")/desktop.sh"

# The reminders look once a minute.
wait_limit=${WAIT_LIMIT:-90}

start_desktop
database=$XDG_DATA_HOME/Zudu/zudu.mdb
mkdir -p "$(dirname "$database")"
"$2" --seed-only "$database" >"$test_home/seed.log" 2>&1 || fail "the database was not seeded: $(cat "$test_home/seed.log")"
# Today's afternoon is kept free, for the new event; the morning's reminders stay due.
today=$(date +%Y-%m-%d)
sqlite3 "$database" "DELETE FROM Events WHERE EVE_RecurrenceID > 0 OR
    (EVE_StartDate < '$today 16:00:00' AND EVE_EndDate > '$today 12:00:00')"
events_before=$(sqlite3 "$database" 'SELECT count(*) FROM Events')

start_program "$1"
press_in "Please Login - Kestrova" Return
window_named Tip >/dev/null
main=$(window_of "$program_pid" Kestrova)

# The windows the program shows, by name, one a line.
shown_names() {
    xdotool search --all --onlyvisible --pid "$program_pid" 2>/dev/null | while read -r id; do
        xdotool getwindowname "$id" 2>/dev/null || true
    done
}
shown_count() {
    xdotool search --all --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l || true
}
# Waits until the program shows $1 windows; $2 says what for the failure.
expect_shown_count() {
    for _ in $(seq 30); do
        (($(shown_count) == $1)) && return
        sleep 0.1
    done
    fail "$2: $(shown_count) windows shown, not $1"
}

# The tip of the day goes; on a busy machine a key may come before the box is ready for it.
for _ in $(seq $((wait_limit * 5))); do
    tip=$(xdotool search --all --onlyvisible --pid "$program_pid" --name '^Tip$' 2>/dev/null | head -n 1) || true
    [[ -n $tip ]] || break
    xdotool windowactivate --sync "$tip" key --clearmodifiers Escape 2>/dev/null || true
    sleep 0.2
done

# The calendar: the tree has the focus on the root. With it, the Contacts menu is hidden and has the same letter.
press_keys "$main" Down Down
sleep 1
windows=$(shown_count)
for press in 1 2 3; do
    press_keys "$main" alt+c
    expect_shown_count $((windows + 1)) "Alt+C, press $press, opened no menu"
    xdotool key --clearmodifiers Escape
    expect_shown_count "$windows" "Escape closed no menu"
done

# The day view, and the half hour at 1 PM, below the morning's entries; typed at 20 ms a key.
press_keys "$main" alt+v l d
sleep 1
xdotool mousemove --window "$main" 600 618 click 1
xdotool type --clearmodifiers --delay 20 "Standup with team"
# The new event's window is named after the text it opened with.
editor=$(window_of "$program_pid" S)
sleep 2
others=$(shown_names | grep -v -e '^Kestrova$' -e '^Reminder - ' | paste -sd '|')
expect_equal "the windows opened by typing" "$others" S

# The reminders of the morning come meanwhile, without the keyboard; the editor keeps it and closes by its OK.
for _ in $(seq $((wait_limit * 10))); do
    shown_names | grep -q '^Reminder - ' && break
    sleep 0.1
done
shown_names | grep -q '^Reminder - ' || fail "no reminder came"
sleep 1
expect_equal "the window with the keyboard while reminders come" "$(xdotool getwindowfocus)" "$editor"
xdotool key --clearmodifiers alt+o
for _ in $(seq $((wait_limit * 10))); do
    shown_names | grep -qx S || break
    sleep 0.1
done
sleep 1
expect_equal "the window with the keyboard once the editor closed" "$(xdotool getwindowfocus)" "$main"

expect_equal "the new events" "$(sqlite3 "$database" 'SELECT count(*) FROM Events') $(sqlite3 "$database" \
    'SELECT EVE_Text FROM Events ORDER BY EVE_ID DESC LIMIT 1')" "$((events_before + 1)) Standup with team"

quit_by_keyboard "$program_pid"
expect_program_end
echo "passed"
